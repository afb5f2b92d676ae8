; Hurt: the knock-back on land (state 0x22), a small hop along arc 1 in the
; facing direction, then standing until the countdown w_effect_timer runs out;
; hurt in water (0x23), floating up while the water goes on above the head,
; for 120 frames unless a push block above ends it, then swimming on.

  org $53CA
stunned_state:
  ld a, (w_effect_timer)
  and a
  jr z, .over
  ld a, (w_player_action)
  and a
  ret z
  ld a, 1
  call step_arc
  call steer_ahead
  ld a, (w_player_action_timer)
  cp $18
  jr nc, .falling                 ; short form: what follows at its address
  descend_at_a_head_bump
.falling:
  call probe_position_then_above  ; ground under the feet
  and a
  ret z
  snap_to_ground
  xor a
  nop                             ; spacer: what follows at its address
  ld (w_player_action), a
  ld (w_player_action_timer), a
  check_band_both_ways
  ret
; The countdown is over: he stays low under a ceiling, falls without ground,
; else stands.
.over:
  ld a, (w_player_crouch)
  cp 0
  jp z, .stand_or_fall
  call check_player_contact       ; the ceiling
  and a
  jp nz, start_crouch
.stand_or_fall:
  call probe_position_then_above  ; ground under the feet
  and a
  jp z, start_fall
  jp reset_player_to_standing

  org $543A
hurt_in_water_state:
  call animate_two_frames
  ld hl, w_player_anim_counter
  inc (hl)
  call check_player_contact       ; the ceiling
  and a
  jr z, .head_free
  ld a, (w_player_anim_counter)
  cp $78
  ret c
  ld a, $40
  ld (w_swim_blocked), a
  jp .swim_under_water
.head_free:
  query_above_feet $0C
  call probe_into_game_ram        ; water above the head
  ld a, (w_in_water)
  and a
  jr z, .head_out
  ld a, (w_player_anim_counter)
  cp $78
  jr nc, .swim_under_water
  ldh a, (h_frame_tick)
  bit 0, a
  ret nz
  ld b, 1
  call shift_player_up
  ld a, (w_push_request)
  and a
  ret z
  xor a
  ld (w_push_request), a
.swim_under_water:
  xor a
  ld (w_contact_off), a
  ld a, $10
  ld (w_player_blink), a
  jp start_swimming_under_water
.head_out:
  ld a, (w_player_anim_counter)
  cp $78
  ret c
  xor a
  ld (w_contact_off), a
  ld a, $10
  ld (w_player_blink), a
  jp start_floating_at_surface
