; Game state 10's sub-state machine, as state 4's: the d-pad repeat, then the
; step of w_game_substate. Its closing steps return to the level through
; return_to_level.

  org $544C
run_number_grid_step:
  call repeat_dpad
  ld a, (w_game_substate)
  rst $28
number_grid_steps:
  dw next_substate                     ; 0
  dw fade_out
  dw set_up_round_screen
  dw fade_in_number_grid
  dw play_number_grid                  ; 4
  dw close_number_grid
  dw return_to_level
  dw fade_in_number_grid
  dw play_number_grid_too_few          ; 8
  dw close_number_grid_screen
  dw return_to_level
  dw wait_after_number_grid_start
  dw fade_out                          ; 12
  dw set_up_counter_screen
  dw fade_in_number_grid
  dw play_number_grid_demo
  dw close_number_grid_screen          ; 16
  dw fade_out
  dw restore_number_grid_counter
  dw fade_in_number_grid
  dw play_number_grid_won_level        ; 20
  dw close_number_grid_screen
  dw return_to_level

; The fade-in step: one step of the fade (which moves on at its end), then
; the screen's figures.
fade_in_number_grid:
  call fade_in
  call draw_number_grid_figures
  ret

; The play step: the round machine and the frame's figures, until the round
; says it is over.
  org $5488
play_number_grid:
  call run_number_grid_round
  call draw_number_grid_figures
  ld a, (w_screen_activity)
  and a
  ret nz
  jp next_screen_substate

; Every figure of the screen, once a frame after the step's machine: the
; colour model draws w_actor4 before the presenter, the monochrome model
; after it; then the covers, the light, w_actor5, the open cells' marks,
; figures 7 and 8, and the sprites not filled this frame blanked.
  org $5496
draw_number_grid_figures:
  ldh a, (h_kqv_flag)
  dec a
  jr nz, .monochrome
  call run_grid_actor4
  call run_grid_actor1
  jr .others
.monochrome:
  call run_grid_actor1
  call run_grid_actor4
.others:
  call draw_grid_covers
  call run_grid_actor3
  call run_grid_actor5
  call draw_open_cell_figures
  call run_actor7_figure
  call run_actor8_figure
  call end_sprite_frame
  ret

; The closing wait: 40 frames, then all sound stops.
  org $54BF
close_number_grid:
  call draw_number_grid_figures
  close_after_frames $28

; The too-few-units screen, until its machine says it is over.
  org $54D0
play_number_grid_too_few:
  call run_too_few_grid_steps
  call draw_number_grid_figures
  ld a, (w_screen_activity)
  and a
  jr nz, .busy
  jp next_screen_substate
.busy:
  ret

; The closing wait of the other screens, which keep the activity at $80
; meanwhile.
  org $54E0
close_number_grid_screen:
  ld a, $80
  ld (w_screen_activity), a
  call draw_number_grid_figures
  close_after_frames $28

; After Start: 64 frames from the first one on which the presenter's
; animation has ended; it starts over while the animation runs.
  org $54F6
wait_after_number_grid_start:
  wait_after_start draw_number_grid_figures, w_actor1

; The demonstration. Start skips it once it has been shown (or under progress
; mode $10), unless the figure w_actor4 is in state 2; a skip counts as shown.
  org $5512
play_number_grid_demo:
  call run_number_grid_demo
  ld a, (w_actor4 + ACTOR_STATE)
  ld (w_demo_actor_state), a
  call draw_number_grid_figures
  ld a, (w_demo_pending)
  and a
  jr z, .may_skip
  ld a, (w_progress_mode)
  cp $10
  jr nz, .until_done
.may_skip:
  ld a, (w_demo_actor_state)
  cp 2
  jr z, .until_done
  ld a, (w_joy_pressed)
  bit 3, a                             ; Start
  jr z, .until_done
  xor a
  ld (w_demo_pending), a
  dec a
  ld (w_music_request), a
  xor a
  ld (w_music_request + 1), a
  ldh (h_sfx_request), a
  ld a, $13
  ldh (h_sfx_request + 1), a
  jp next_screen_substate
.until_done:
  ld hl, w_screen_activity
  ld a, (hl)
  and a
  ret nz
  jp next_screen_substate

; The counter the demonstration lent over, then a round screen again.
  org $5557
restore_number_grid_counter:
  ld a, (w_counter_backup)
  ld (w_bcd_counter6 + 2), a
  ld a, (w_counter_backup + 1)
  ld (w_bcd_counter6 + 1), a
  ld a, (w_counter_backup + 2)
  ld (w_bcd_counter6), a
  ld a, 2
  ld (w_game_substate), a
  ret

; The covers: nothing while w_actor2 is in state 0; else its runner once at
; the first position with w_cell_loop 0 (which only stores the frame in state
; 1), then the figure drawn on every covered cell, w_cell_loop the cell
; meanwhile and 0 again afterwards.
  org $5571
draw_grid_covers:
  ld a, (w_actor2 + ACTOR_STATE)
  and a
  ret z
  ld hl, cell_positions
  call place_grid_cover
  xor a
  ld (w_cell_loop), a
  push hl
  call run_grid_actor2
  pop hl
  ld a, (w_cell_mask)
  ld e, a
  ld a, (w_cell_mask + 1)
  ld d, a
  ld b, 1
.cell:
  call place_grid_cover
  ld a, b
  ld (w_cell_loop), a
  srl d                                ; cell 1 first: bit 0 of the mask's
  rr e                                 ; first byte, cell 9 its second's
  jr nc, .next
  push hl
  push de
  push bc
  call draw_grid_actor2
  pop bc
  pop de
  pop hl
.next:
  inc b
  ld a, b
  cp 10
  jr nz, .cell
  xor a
  ld (w_cell_loop), a
  ret

; w_actor2's Y and X from the position at HL, HL past it.
place_grid_cover:
  ld a, (hl+)
  ld (w_actor2), a
  ld a, (hl+)
  ld (w_actor2 + 1), a
  ret

; The level-already-won screen, until its machine says it is over.
  org $5614
play_number_grid_won_level:
  call run_grid_won_level_steps
  call draw_number_grid_figures
  ld a, (w_screen_activity)
  and a
  ret nz
  jp next_screen_substate

; The round machine, once a frame: a step of the background slide while one
; is asked for, the step's frame counted, then the step.
run_number_grid_round:
  state10_step_machine
number_grid_round_steps:
  dw start_grid_round                ; 0
  dw wait_grid_introduction
  dw choose_grid_round
  dw start_grid_covering
  dw cover_grid_cells                 ; 4
  dw wait_covers_still
  dw cover_all_grid_cells
  dw draw_hidden_picture_row
  dw start_grid_uncovering           ; 8
  dw uncover_cells_by_mode
  dw start_guess
  dw choose_digit
  dw confirm_guess_sound                  ; 12
  dw open_remaining_covers
  dw wait_covers_still
  dw judge_guess
  dw branch_on_guess            ; 16
  dw start_reward_jump
  dw reward_jump_step
  dw start_reward_picture
  dw show_grid_reward_picture          ; 20
  dw start_reward_song
  dw start_reward_loop
  dw wait_before_climb
  dw climb_reward_figure          ; 24
  dw start_slide_down
  dw aim_at_level_mark
  dw lower_onto_level_mark
  dw draw_won_level_mark              ; 28
  dw show_mark_figure
  dw celebrate_all_marks
  dw wait_closing_button
  dw end_number_grid_screen                   ; 32
  dw wait_presenter_after_leaving
  dw start_slide_down
  dw wait_closing_button
  dw end_number_grid_screen                   ; 36
