; Two states in the air: the dash carried on in the air (state 0x0D), which a
; wall turns into the rebound and the ground back into the dash, and the low
; jump or fall (state 0x1F), which stands up into the air state once Down is
; released with room above.

  org $494E
air_dash_state:
  call sound_every_sixth
  call animate_dash_jump
  call air_dash_by_buttons
  ld a, (w_player_state)
  cp PLAYER_STATE_AIR_DASH
  ret nz
; The move ahead and the wall before anything vertical.
  ld a, (w_player_facing)
  and a
  jr nz, .right
  call walking_step_left
  call shift_player_left
  call probe_facing_side
  and $0F
  jp nz, .wall
  jp .speed
.right:
  call walking_step_right
  call shift_player_right
  call probe_facing_side
  and $0F
  jr z, .speed
.wall:
  ld a, (w_player_state)
  cp PLAYER_STATE_AIR_DASH
  ret nz
  jp turn_player
.speed:
  ld hl, w_player_state_counter   ; back to $10 once it reaches $14
  ld a, (hl)
  cp $14
  jr c, @ + 4
  ld (hl), $10
  copy_position_to_query
  ld a, (w_player_action_timer)
  cp $18
  jp nc, .falling                 ; long form: the store of $18 spans 49BD
; Rising: a head bump starts the descent.
  call check_player_contact
  and a
  ret z
  ld a, (w_player_state)
  cp PLAYER_STATE_AIR_DASH
  ret nz
  ld a, (w_player_action_timer)
  cp $18
  ret nc
  ld a, $18
  ld (w_player_action_timer), a
  ret
  ds 1
; Falling: an exit first, then the ground, which puts him back into the dash;
; in the air the body may meet water and the camera may move down a band.
.falling:
  check_landing
  jr nz, .ground
  ld a, (w_player_state)
  cp PLAYER_STATE_AIR_DASH
  ret nz
  set_query_above_feet 4
  call probe_body_for_water       ; out of line: the water entry lies at 49F0
  call nz, enter_water
.band_below:                      ; the roll in the air's too
  check_band_down
  ret
  ds 3
.ground:
  snap_to_ground ldh, ldh
  ld a, 0
  ld (h_sfx_request), a
  ld a, SFX_LANDING
  ldh (h_sfx_request + 1), a
  check_band_both_ways jr, jr
  ld a, (w_player_state)
  cp PLAYER_STATE_AIR_DASH
  ret nz
  jp start_dash_state

; The air dash's probe at the query point, in the room before the low
; jump's set-ups: NZ when the body is in water.
  org $6BFB
probe_body_for_water:
  call probe_into_game_ram
  ld a, (w_in_water)
  and a
  ret

; The low jump or fall: Down released with room for the standing box stands
; him up into the air state on the same arc; otherwise the low box and the arc
; step, then the head, the exit, the ground or water and the band.
  org $522C
low_jump_state:
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jr nz, .low
  ld a, BOX_TOP_TALL
  ld hl, w_player_hitbox + HITBOX_TOP ; (the store through HL keeps the
  ld (hl), a                      ; instructions where the entries lie)
  call check_player_contact
  cp 0
  jp z, enter_jump
.low:
  ld a, BOX_TOP_LOW
  ld (w_player_hitbox + HITBOX_TOP), a
  call step_jump_arc
  ld a, (w_player_state)
  cp PLAYER_STATE_LOW_JUMP
  ret nz
  copy_position_to_query
  ld a, (w_player_action_timer)
  cp $18
  jp nc, .falling
  call check_player_contact
  and a
  jp z, .body
  ld a, (w_player_state)
  cp PLAYER_STATE_LOW_JUMP
  ret nz
  ld a, $18
  ld (w_player_action_timer), a
  ret
.body:
  call probe_four_pixels_above_player
  bit 7, a
  jp nz, enter_exit
  ret
.falling:
  check_landing
  jr nz, .ground
  ld a, (w_player_state)
  cp PLAYER_STATE_LOW_JUMP
  ret nz
  query_above_feet 4              ; (these forms keep the water entry at 52B6)
  call probe_into_game_ram
  ld hl, w_in_water
  ld a, (hl)
  and a
  call nz, enter_water
  check_band_down
.done:
  ret
.ground:
  snap_to_ground ld, ld
  ld a, (w_player_state)
  cp PLAYER_STATE_LOW_JUMP
  jp nz, .done                    ; (the long jump puts the landing's call at 52E0)
  call land
  ld a, (w_joy_held)
  rla                             ; Down
  ret nc
  jp start_crouch
