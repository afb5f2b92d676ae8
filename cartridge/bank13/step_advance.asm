; The step machines' advances and waits. An advance moves its machine to the
; next step and restarts the step's frame counter (returning A = 0); a wait is
; a step of its own that advances on the frame its counter equals its value.

  org $4169
next_screen_substate:
  ld hl, w_game_substate
  inc (hl)
  jr clear_scene_timer

; Back one sub-state; nothing calls it.
previous_screen_substate:
  ld hl, w_game_substate
  dec (hl)
clear_scene_timer:
  xor a
  ld (w_scene_timer), a
  ret

  org $4178
next_state4_step:
  ld hl, w_state4_step
  inc (hl)
  inc l                                ; the step's frame counter follows it
  xor a
  ld (hl), a
  ret

; Waits of the state-4 round machines.
state4_wait macro frames
  ld a, (w_state4_step_timer)
  cp frames
  ret nz
  jp next_state4_step
  endm

wait_state4_16_frames:
  state4_wait $10
wait_state4_32_frames:
  state4_wait $20
wait_state4_64_frames:
  state4_wait $40
; Nothing uses it.
wait_state4_128_frames:
  state4_wait $80

next_state10_step:
  ld hl, w_state10_step
advance_step_at_hl:
  inc (hl)
  inc l
  xor a
  ld (hl), a
  ret

next_demo_fade_step:
  ld hl, w_demo_fade_step
  jr advance_step_at_hl

; Waits of the state-10 round machines.
state10_wait macro frames
  ld a, (w_state10_step_timer)
  cp frames
  ret nz
  jp next_state10_step
  endm

wait_state10_16_frames:
  state10_wait $10
wait_state10_32_frames:
  state10_wait $20
wait_state10_64_frames:
  state10_wait $40
; Nothing uses it.
wait_state10_128_frames:
  state10_wait $80
