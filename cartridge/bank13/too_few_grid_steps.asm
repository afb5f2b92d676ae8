; Game state 10's too-few-units screen: the presenter's animation, a wait for
; A or B of at most 64 frames, the presenter leaving, then the background
; slide and the closing button that the round's last steps play.

  org $5B4D
run_too_few_grid_steps:
  state10_step_machine
too_few_grid_steps:
  dw too_few_grid_start
  dw wait_grid_presenter_still
  dw wait_too_few_grid_button
  dw too_few_grid_farewell
  dw wait_grid_presenter_still         ; 4
  dw start_slide_down
  dw wait_closing_button
  dw end_number_grid_screen

; From frame 16: sound D4, the presenter's state-7 animation, lowered to Y 79.
too_few_grid_start:
  ld a, (w_state10_step_timer)
  cp $10
  ret c
  request_counter_sound $D4
  ld bc, $0704
  call set_grid_actor1_state
  ld a, $79
  ld (w_actor1), a
  jp next_state10_step

; Until the presenter's animation has ended.
wait_grid_presenter_still:
  ld a, (w_actor1 + ACTOR_TIMER)
  and a
  ret nz
  jp next_state10_step

; A or B, or the step's 64th frame.
wait_too_few_grid_button:
  ld a, (w_joy_pressed)
  and PAD_A | PAD_B
  jr nz, .next
  ld a, (w_state10_step_timer)
  cp $40
  ret c
.next:
  jp next_state10_step

; Sound D5 and the presenter's state-3 animation.
too_few_grid_farewell:
  request_counter_sound $D5
  ld bc, $0304
  call set_grid_actor1_state
  jp next_state10_step
