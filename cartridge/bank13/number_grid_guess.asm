; The grid game's round after the covering: the paid uncovering chosen by the
; progress mode, the guess under the digit row, the verdict that sets the
; level's bit, and the reward sequence of w_actor4 up to the level marks.
; Each step runs once a frame from the round machine; several are also steps
; of the state's other machines.

; The uncovering sequence of the progress mode's low two bits.
  org $5875
uncover_cells_by_mode:
  ld a, (w_progress_mode)
  and 3
  rst $28
uncovering_by_mode:
  dw uncover_on_request, uncover_continuously, uncover_continuously, uncover_continuously

; From frame 32, once the presenter stands: the marker under digit 0, or
; under the hidden digit when every cell was bought.
  org $5883
start_guess:
  state10_timer_at_least $20
  ld a, (w_actor1 + ACTOR_TIMER)
  and a
  ret nz
  ld a, (w_reveal_index)
  cp $80
  ld a, (w_hidden_number)
  jr z, .chosen
  ld a, 0
.chosen:
  ld hl, w_chosen_number
  ld (hl), a
  call place_digit_marker
  jp next_state10_step

; A confirms; Left and Right move the marker.
  org $58A4
choose_digit:
  ld a, (w_joy_pressed)
  bit 0, a
  jr z, .move
  jp next_state10_step
.move:
  call move_digit_marker
  ret

; Sound C7 on the presenter's frame $11 as that frame's last tick comes.
  org $58B2
confirm_guess_sound:
  ld a, (w_actor1 + ACTOR_FRAME)
  cp $11
  ret nz
  ld a, (w_actor1 + ACTOR_TIMER)
  dec a
  ret nz
  request_grid_sound_de $C7
  jp next_state10_step

; On frame 45 the covers left open; with none left the wait for them is
; skipped.
  org $58C9
open_remaining_covers:
  state10_timer_equal $2D
  ld a, (w_cell_mask)
  ld b, a
  ld a, (w_cell_mask + 1)
  or b
  jr nz, .open
  ld hl, w_state10_step
  inc (hl)
  jp next_state10_step
.open:
  ld bc, $0206
  call set_grid_actor2_state
  jp next_state10_step

; Until the covers' animation has ended.
  org $58E9
wait_covers_still:
  ld a, (w_actor2 + ACTOR_TIMER)
  and a
  ret nz
  jp next_state10_step

; From frame 12 the verdict: DC and the level's bit for the hidden digit,
; D7 for any other.
  org $58F1
judge_guess:
  state10_timer_at_least $0C
  ld a, (w_chosen_number)
  ld hl, w_hidden_number
  cp (hl)
  jr z, .right
  request_counter_sound $D7
  jp next_state10_step
.right:
  request_counter_sound $DC
  ld a, 1
  ld (w_level_bit2_set), a
  call set_level_bit2
  jp next_state10_step

; From frame 32, on the presenter's frame $16: the presenter gone; a right
; guess goes on to the reward, a wrong one to the slide down (step 34).
  org $591E
branch_on_guess:
  state10_timer_at_least $20
  ld a, (w_actor1 + ACTOR_FRAME)
  cp $16
  ret nz
  ld bc, $0000
  call set_grid_actor1_state
  ld a, (w_hidden_number)
  ld b, a
  ld a, (w_chosen_number)
  cp b
  jp nz, .wrong
  jp next_state10_step
.wrong:
  ld hl, w_state10_step
  ld (hl), $22
  inc l
  ld (hl), 0                            ; the step's frame counter
  ret

; From frame 48 the jump's 32 frames counted, sound D0.
  org $5947
start_reward_jump:
  state10_timer_at_least $30
  ld a, $20
  ld (w_actor4_motion), a
  request_counter_sound $D0
  jp next_state10_step

; One frame of the jump: Y by the table, X + 2.
  org $595D
reward_jump_step:
  ld hl, w_actor4
  ld de, reward_jump_end
  ld c, 2
  call motion_step
  and a
  ret nz
  jp next_state10_step

; The jump's Y steps in the order used (read from the end backwards by the
; count left); they add up to 0.
reward_jump_heights:
  db -3, -3, -2, -2, -2, -1, -1, -1, -1, 0, -1, 0, -1, 0, 0, 0
  db 0, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3
reward_jump_end:

; From frame 48: sound DB, w_actor4's one-shot at ($60, $88) and the block
; under it filled with one tile (the lower two rows on the colour model).
  org $598D
start_reward_picture:
  state10_timer_at_least $30
  request_grid_sound $DB
  ld bc, $0204
  call set_grid_actor4_state
  place_grid_figure w_actor4, $60, $88
  ld hl, cover_patch
  ldh a, (h_kqv_flag)
  cp 1
  jr nz, .queue
  ld hl, cover_patch_lower_rows
.queue:
  call queue_tile_list
  jp next_state10_step

; Once the one-shot has ended: the reward picture in the block.
  org $59BA
show_grid_reward_picture:
  ld a, (w_actor4 + ACTOR_STATE)
  and a
  ret nz
  ld hl, grid_reward_picture
  call queue_tile_list
  jp next_state10_step

; From frame 30: w_actor4 in state 5 at ($5E, $8C), song 011A.
  org $59C8
start_reward_song:
  state10_timer_at_least $1E
  ld bc, $0500
  call set_grid_actor4_state
  place_grid_figure w_actor4, $5E, $8C
  request_grid_song $1A
  jp next_state10_step

; On frame 30: w_actor4 in its looping state 4.
  org $59E7
start_reward_loop:
  state10_timer_equal $1E
  ld bc, $0408
  call set_grid_actor4_state
  jp next_state10_step

; On frame 32.
  org $59F6
wait_before_climb:
  state10_timer_equal $20
  jp next_state10_step

; w_actor4 one pixel up a frame, to Y $47.
  org $59FF
climb_reward_figure:
  ld hl, w_actor4
  dec (hl)
  ld a, (hl)
  cp $47
  ret nz
  jp next_state10_step

; From frame 32 the background slides down, sound 4C.
  org $5A0A
start_slide_down:
  state10_timer_at_least $20
  ld a, 2
  ld (w_scroll_slide), a
  request_counter_sound $4C
  jp next_state10_step

; Once the slide has ended: w_actor7 on the level's mark, w_actor4 above it
; in its column with the mark's Y as the end of its descent.
  org $5A20
aim_at_level_mark:
  ld a, (w_scroll_slide)
  and a
  ret nz
  call place_mark_figure
  ld a, (hl+)
  ld (w_screen_scratch), a
  ld a, (hl)
  ld (w_actor4 + 1), a
  jp next_state10_step
