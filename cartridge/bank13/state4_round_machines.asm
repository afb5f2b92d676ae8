; The round machines of the card game that several tables share: the waits
; on the figures' animations, the end of a machine, the reward shown, the
; too-few-units sequence and the level-already-won sequence with its
; dispatcher.

; Waits for the cards' animation to end.
  org $4D98
wait_cards_still:
  ld a, (w_actor1 + 4)
  and a
  ret nz
  jp next_state4_step

; Waits for w_actor2's animation to end, then 32 more frames.
  org $4DBD
wait_actor2_then_32_frames:
  ld a, (w_actor2 + 4)
  and a
  jr z, .still
  xor a
  ld (w_state4_step_timer), a
  ret
.still:
  ld a, (w_state4_step_timer)
  cp $20
  ret c
  jp next_state4_step

; Waits for w_actor2's animation to end.
  org $4FCD
wait_actor2_still:
  ld a, (w_actor2 + 4)
  and a
  ret nz
  jp next_state4_step

; The reward animation: w_actor3 state 2 (which blanks the reward block) at
; Y $40, X $58, sound DB.
  org $51A3
start_reward_animation:
  ld bc, $0204
  call set_card_actor3_state
  ld hl, w_actor3
  ld (hl), $40
  inc hl
  ld (hl), $58
  request_counter_sound $DB
  jp next_state4_step

; Once w_actor3 is back in state 0: the reward picture queued.
show_reward_picture:
  ld a, (w_actor3 + 6)
  and a
  ret nz
  ld hl, reward_picture_patch
  call queue_tile_list
  jp next_state4_step

; The end of a machine: the play sub-state moves on.
  org $51FA
end_state4_machine:
  xor a
  ld (w_screen_activity), a
  ret

; The too-few-units sequence.
  org $5207
too_few_units_steps:
  dw too_few_units_start, too_few_units_shown, end_state4_machine

; From frame 16: sound D4, w_actor2's long animation.
too_few_units_start:
  ld a, (w_state4_step_timer)
  cp $10
  ret c
  request_counter_sound $D4
  ld bc, $090A
  call set_card_actor2_state
  jp next_state4_step

; While frame $1C is shown, A or B cuts the pair short; sound D5 as the pair
; ends. Advances when the animation has ended.
too_few_units_shown:
  ld a, (w_actor2 + 2)
  cp $1C
  jr nz, .wait
  ld hl, w_actor2 + 4
  ld a, (hl)
  cp 1
  jr z, .sound
  ld a, (w_joy_pressed)
  and 3
  jr z, .wait
  ld (hl), 1
.sound:
  request_counter_sound $D5
.wait:
  ld a, (w_actor2 + 4)
  and a
  ret nz
  jp next_state4_step

; The level-already-won sequence: one step a frame.
  org $524D
run_level_won_steps:
  ld hl, w_state4_step_timer
  inc (hl)
  ld a, (w_state4_step)
  rst $28
  dw start_reward_animation, show_reward_picture, wait_state4_32_frames, end_state4_machine
