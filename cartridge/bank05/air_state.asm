; The player in the air with nothing in his hands (state 0x02): the arc step,
; the air animation and the probes, and the three landings: the ordinary one,
; the heavy one after a long fall without a direction held, and the
; fall-attack landing with its state 0x0A.

  org $42E1
air_state:
  call step_jump_arc
  ld a, (w_player_state)
  cp PLAYER_STATE_AIR
  ret nz
  call animate_in_air
  ld a, (w_player_action_timer)
  cp $18
  jr nc, .falling
; Rising: the head hits something and the fall begins, or the body finds an
; exit.
  call check_player_contact       ; the ceiling
  and a
  jr z, .body
  ld a, (w_player_state)
  cp PLAYER_STATE_AIR
  ret nz
  jp start_fall_keeping_latch
.body:
  call probe_four_pixels_above_player
  bit 7, a
  jp nz, enter_exit
  ret
; Falling: an exit first (the position not snapped), then the ground; in the
; air the camera may move down a band, and the body may meet water.
.falling:
  call probe_position_then_above_2  ; landing
  ld b, a
  ld a, (w_tile_event)
  bit 7, a
  jp nz, enter_exit
  ld a, b
  and a
  jp nz, .ground
  ld a, (w_player_state)
  cp PLAYER_STATE_AIR
  ret nz
  ld a, (w_level_kind)
  cp $10
  jr nc, .water
  call band_of_player_y
  ld a, (w_player_band)
  cp c
  jr z, .water
  jp nc, start_band_down
.water:
  query_above_feet 4
  call probe_into_game_ram        ; the body 4 pixels above the feet
  ld a, (w_in_water)
  and a
  jp nz, enter_water
  ret
.ground:
  ldh a, (h_query_y)              ; the snap, through HL
  ld hl, w_player_y
  ld (hl+), a
  ldh a, (h_query_y + 1)
  ld (hl), a
  ld a, (w_player_state)
  cp PLAYER_STATE_AIR
  ret nz
  ld a, (w_player_action_timer)
  cp $27
  jp c, land
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  jr z, land_heavily

; The ordinary landing: standing, walking, the crouch or the fall attack's.
land:
  ld hl, h_sfx_request
  ld (hl), 0
  inc hl
  ld (hl), SFX_LANDING
  check_band_both_ways jr, jr
  xor a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld a, (w_fall_attack)
  and a
  jr nz, land_from_fall_attack
  ld a, (w_player_crouch)
  and a
  jp nz, start_crouch
  jp reset_player_to_standing

; The heavy landing: a pause in state 0x1A, unless the fall attack lands.
land_heavily:
  check_band_both_ways jr, jr
  xor a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_player_anim_counter), a
  ld (w_player_state_counter), a
  ld a, (w_fall_attack)
  and a
  jp nz, land_from_fall_attack
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_LANDING
  ld (h_sfx_request + 1), a
  ld a, PLAYER_STATE_LANDING_PAUSE
  ld (w_player_state), a
  set_anim_table ANIM_STAND
  end_with_frame_by_facing $0B, $0E

; The fall attack's landing shakes the screen for 32 frames (unless a shake
; runs) and enters state 0x0A; w_fall_attack stays set.
land_from_fall_attack:
  ld a, (w_effect_timer)
  and a
  jr nz, .shaking
  ld a, $20
  ld (w_effect_timer), a
  ld a, 1
  ld (w_effect_landing), a
.shaking:
  ld a, (w_band_scroll)
  and a
  jr nz, .quiet
  xor a
  ld (h_sfx_request), a
  ld a, SFX_FALL_ATTACK
  ldh (h_sfx_request + 1), a
.quiet:
  ld a, PLAYER_STATE_FALL_ATTACK_LANDING
  ld (w_player_state), a
  set_anim_table ANIM_POSES
  xor a
  ld (w_player_anim_counter), a
  end_with_frame_by_facing $1A, $1D

; State 0x0A: the frame moves on at the 5th and 11th frame; at the 27th the
; player stands, or stands holding his object.
  org $48C2
fall_attack_landing_state:
  ld a, (w_player_anim_counter)
  inc a
  ld (w_player_anim_counter), a
  cp 5
  jr z, .next_frame
  cp $0B
  jr nz, .not_frame
.next_frame:
  ld hl, w_player_frame
  inc (hl)
  ret
.not_frame:
  cp $1B
  ret nz
  xor a
  ld (w_fall_attack), a
  ldh a, (h_player_submode)
  and a
  jp nz, stand_with_object
  jp reset_player_to_standing
