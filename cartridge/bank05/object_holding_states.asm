; The player holding an object (h_player_submode non-zero): taking hold
; (state 0x04), standing (0x05), walking (0x06) and in the air (0x07) with it,
; and the start of the air throw (0x27). A sub-mode of 0 (the object is gone)
; hands the player back to the plain states.

; Taking hold: A jumps without the object; the pick-up lasts 20 frames, 64 with
; a heavy object (bit 7), and advances the frame on the way.
  org $4533
take_hold_state:
  ld a, (w_joy_pressed)
  bit 0, a                        ; A
  jp nz, start_jump
  ldh a, (h_player_submode)
  and a
  jp z, reset_player_to_standing
  and $0F
  cp 2
  jp z, stand_with_object
  ldh a, (h_player_submode)
  bit 7, a
  jr nz, .heavy
  ld hl, w_player_anim_counter
  inc (hl)
  ld a, (hl)
  cp $10
  jr z, .next_frame
  cp $14
  jp z, stand_with_object
  ret
.next_frame:
  ld hl, w_player_frame
  inc (hl)
  ret
.heavy:
  ld hl, w_player_anim_counter
  inc (hl)
  ld a, (hl)
  cp $10
  jr z, .four_frames_on
  cp $20
  jr z, .next_frame
  cp $30
  jr z, .next_frame
  cp $40
  jp z, stand_with_object
  ret
.four_frames_on:
  ld a, (w_player_frame)
  add a, 4
  ld (w_player_frame), a
  ret

; Standing with the object: the buttons first; then Up at an exit, and no
; floor starts the fall with the object.
  org $4582
stand_with_object_state:
  call stand_with_object_by_buttons
  ld a, (w_player_state)
  cp PLAYER_STATE_OBJECT_STAND
  ret nz
  ld a, (w_joy_pressed)
  bit 6, a                        ; Up
  jr z, .floor
  call probe_four_pixels_above_player
  and a
  jp nz, enter_exit
.floor:
  jr @ + 2                        ; spacer: what follows at its address
  call probe_position_then_above  ; ground under the feet
  and a
  jp z, hold_player_by_object   ; the fall with the object
  snap_to_ground ldh, ldh
  ret

; Walking with the object: no body probe, so no exits, water or currents.
  org $45AE
walk_with_object_state:
  ldh a, (h_player_submode)
  and a
  jp z, start_walking_from_rest
  call walk_with_object_by_buttons
  ld a, (w_player_state)
  cp PLAYER_STATE_OBJECT_WALK
  ret nz
  call animate_walking_holding
  call probe_position_then_above  ; ground under the feet
  and a
  jp z, hold_player_by_object   ; the fall with the object
  snap_to_ground_into_hl
  ret

; State 0x27, the air throw's start, from the air with an object.
  org $45D3
start_air_throw:
  ld a, PLAYER_STATE_AIR_THROW_START
  ld (w_player_state), a
  set_anim_table ANIM_OBJECT_HOLD
  ldh a, (h_player_submode)
  and $F0
  or $13
  ldh (h_player_submode), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_step_timer), a
  ld (w_step_timer + 1), a
  end_with_frame_by_facing $14, $17

; In the air with the object: B throws; the arc (the lower arcs with a heavy
; object, whose steering stays at a pixel a frame); a head bump starts the
; descent; the landing stands with the object (or lands the fall attack), and
; water takes the object away.
  org $4609
object_in_air_state:
  ldh a, (h_player_submode)
  and a
  jp z, start_fall
  ld a, (w_joy_pressed)
  bit 1, a                        ; B
  jr nz, start_air_throw
  call step_jump_arc
  ld a, (w_player_state)
  cp PLAYER_STATE_OBJECT_HOLD
  ret nz
  ldh a, (h_player_submode)
  bit 7, a
  jr z, .animate
  ld a, (w_player_state_counter)
  cp 8
  jr c, .animate
  ld a, 4
  ld (w_player_state_counter), a
.animate:
  call animate_holding_in_air
  ld a, (w_player_action_timer)
  cp $18
  jr nc, .falling
  descend_at_a_head_bump
.falling:
  call probe_position_then_above_2  ; landing
  ld b, a
  ld a, (w_player_state)
  cp PLAYER_STATE_OBJECT_HOLD
  ret nz
  ld a, (w_tile_event)
  bit 7, a
  jp nz, enter_exit
  ld a, b
  and a
  jr nz, .ground
  check_band_downwards jr, jp
  set_query_above_feet 4
  call probe_into_game_ram        ; the body 4 pixels above the feet
  ld a, (w_in_water)
  and a
  ret z
  xor a
  ld (h_player_submode), a        ; long form: the jump lies at 4691
  jp enter_water
.ground:
  snap_to_ground_from_hl
  check_band_both_ways jr, jr
  ld a, (w_band_scroll)
  and a
  jp nz, .quiet
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_LANDING
  ld (h_sfx_request + 1), a       ; long form: the entry at 46C6 is its operand
.quiet:
  xor a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_player_anim_counter), a
  ld (w_player_state_counter), a
  ld a, (w_fall_attack)
  and a
  jp nz, land_from_fall_attack
  jp stand_with_object
