; The grid game's closing steps: w_actor4 lowered onto the level's mark, the
; mark drawn, the figure on it (or the one for a complete set of marks), the
; button that closes the screen, its end, the wait for the presenter after B,
; the marks' positions with their lookup, and the level-already-won screen's
; machine.

; w_actor7 on the level's mark; HL is left on the mark's position (Y, X).
; Bank 55 calls it too, through a routine it copies into work RAM.
  org $5A33
place_mark_figure:
  ld a, (w_level)
  add a
  ld hl, level_mark_positions
  ld e, a
  ld d, 0
  add hl, de
  ld a, (hl+)
  ld (w_actor7), a
  ld a, (hl-)
  ld (w_actor7 + 1), a
  ret

; w_actor4 one pixel down a frame (wrapping) until it reaches the mark's Y.
  org $5A47
lower_onto_level_mark:
  ld hl, w_actor4
  inc (hl)
  ld a, (hl)
  ld hl, w_screen_scratch
  cp (hl)
  ret nz
  jp next_state10_step

; On frame 32: the level's mark into the map, w_actor4 in state 5.
  org $5A54
draw_won_level_mark:
  state10_timer_equal $20
  call queue_current_level_mark
  ld bc, $0500
  call set_grid_actor4_state
  jp next_state10_step

; On frame 32: sound 47, w_actor4 gone, and w_actor7 on the mark unless this
; round completes every mark (the third total's low byte $98 before it).
  org $5A66
show_mark_figure:
  state10_timer_equal $20
  request_counter_sound $47
  ld bc, $0000
  call set_grid_actor4_state
  ld a, (w_progress_totals + 5)
  cp $98
  jr z, .next
  ld bc, $0108
  call set_actor7_state
.next:
  jp next_state10_step

; With w_actor7 shown, on at once. Otherwise song 012B on frame 64 and from
; frame 240 w_actor8 at ($C8, $78).
  org $5A8A
celebrate_all_marks:
  ld a, (w_actor7 + ACTOR_STATE)
  dec a
  jp z, next_state10_step
  ld a, (w_state10_step_timer)
  cp $40
  jr nz, .late
  request_grid_song_by_a $2B
  ret
.late:
  cp $F0
  ret c
  ld bc, $0110
  call set_actor8_state
  place_grid_figure w_actor8, $C8, $78
  jp next_state10_step

; Once the slide has ended the figures may sound; A, B or Start quiets them
; again, sound 13, and closes the screen.
  org $5AB7
wait_closing_button:
  ld a, (w_scroll_slide)
  and a
  ret nz
  xor a
  ld (w_actor8_quiet), a
  ld (w_actor7_quiet), a
  ld a, (w_joy_pressed)
  and $0B
  ret z
  ld a, 1
  ld (w_actor8_quiet), a
  ld (w_actor7_quiet), a
  request_counter_sound $13
  jp next_state10_step

; The screen is done.
  org $5ADC
end_number_grid_screen:
  xor a
  ld (w_screen_activity), a
  ret

; After B: until the presenter's animation has ended.
  org $5AE1
wait_presenter_after_leaving:
  ld a, (w_actor1 + ACTOR_TIMER)
  and a
  ret nz
  jp next_state10_step

; The level marks' positions (Y, X) by level: five rows of ten, Y wrapping
; to 0 for levels 40-49.
level_mark_position macro level
  db low($C0 + $10 * (level / 10)), $38 + 8 * (level % 10)
  endm

  org $5AE9
level_mark_positions:
  level_mark_position 0
  level_mark_position 1
  level_mark_position 2
  level_mark_position 3
  level_mark_position 4
  level_mark_position 5
  level_mark_position 6
  level_mark_position 7
  level_mark_position 8
  level_mark_position 9
  level_mark_position 10
  level_mark_position 11
  level_mark_position 12
  level_mark_position 13
  level_mark_position 14
  level_mark_position 15
  level_mark_position 16
  level_mark_position 17
  level_mark_position 18
  level_mark_position 19
  level_mark_position 20
  level_mark_position 21
  level_mark_position 22
  level_mark_position 23
  level_mark_position 24
  level_mark_position 25
  level_mark_position 26
  level_mark_position 27
  level_mark_position 28
  level_mark_position 29
  level_mark_position 30
  level_mark_position 31
  level_mark_position 32
  level_mark_position 33
  level_mark_position 34
  level_mark_position 35
  level_mark_position 36
  level_mark_position 37
  level_mark_position 38
  level_mark_position 39
  level_mark_position 40
  level_mark_position 41
  level_mark_position 42
  level_mark_position 43
  level_mark_position 44
  level_mark_position 45
  level_mark_position 46
  level_mark_position 47
  level_mark_position 48
  level_mark_position 49

; The level-already-won screen's machine: a frame of the slide while one
; runs, the step's frame counted, then its step.
  org $5D2D
run_grid_won_level_steps:
  state10_step_machine

; The level-already-won screen's steps by w_state10_step: the reward picture,
; the slide down, the figure and the closing button.
  org $5D3C
grid_won_level_steps:
  dw start_reward_picture, show_grid_reward_picture, wait_before_climb, start_slide_down
  dw show_won_screen_figure, wait_closing_button, end_number_grid_screen

; The level-already-won screen's figure: w_actor7 on the level's mark while
; the third total is below 100, else w_actor8; either starts quiet.
show_won_screen_figure:
  ld a, (w_progress_totals + 4)
  and a
  jr nz, .complete
  ld bc, $0108
  call set_actor7_state
  call place_mark_figure
  ld hl, w_actor7_quiet
  jr .quiet
.complete:
  ld bc, $0110
  call set_actor8_state
  place_grid_figure w_actor8, $C8, $78
  ld hl, w_actor8_quiet
.quiet:
  ld (hl), 1
  jp next_state10_step
