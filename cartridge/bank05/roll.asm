; The roll: a crouch or crawl on a slope winds up down it (state 0x11, 32
; frames), then the player rolls along the ground by himself (0x13) and through
; the air when the ground ends or A makes him jump (0x12). Only a wall or a
; slope rising ahead ends it, in the rebound, or an exit or water.
; w_roll_phase is 1 in the wind-up, 2 while rolling.

; The wind-up, facing down the slope; the box stays the caller's.
  org $4AAC
start_roll_wind_up:
  ld a, PLAYER_STATE_ROLL_WIND_UP
  ld (w_player_state), a
  set_anim_table ANIM_OBJECT_HOLD
  xor a
  ld (w_player_anim_counter), a
  ldh (h_sfx_request), a
  ld a, SFX_ROLL_WIND_UP
  ld (h_sfx_request + 1), a       ; long form: what follows at its address
  ld a, 1
  ld (w_roll_phase), a
  ld a, (w_slope_kind)
  bit 1, a                        ; down to the right
  jr z, .left
  ld a, 1
  ld (w_player_facing), a
  ld a, $12
  ld (w_player_frame), a
  ret
.left:
  xor a
  ld (w_player_facing), a
  ld a, $10
  nop                             ; spacer: what follows at its address
  ld (w_player_frame), a
  ret

; The wind-up: its routine jumps, stops or steps; then the ground under the
; position (none: the fall), a wall ahead (the rebound) and 32 frames (the
; roll).
  org $4B75
roll_wind_up_state:
  call wind_up_roll
  ld a, (w_player_state)
  cp PLAYER_STATE_ROLL_WIND_UP
  ret nz
  call toggle_frame_bit_0
  copy_position_to_query
  nop                             ; spacer: what follows at its address
  call probe_player_position_2    ; the block at the position
  and a
  jp z, start_roll_fall
  position_from_query
  call probe_facing_side
  and $0F
  jp nz, turn_player
  ld hl, w_player_anim_counter
  inc (hl)
  ld a, (hl)
  cp $20
  ret nz
  jr start_roll

; The roll on the ground with the roll box, sound $0B.
  org $4BBB
start_roll:
  xor a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld a, PLAYER_STATE_ROLL
  ld (w_player_state), a
  xor a
  ld (h_sfx_request), a
  ld a, SFX_ROLL
  ld (h_sfx_request + 1), a
; (The box through HL, the long jump and the spare bytes before the other
; facing's frame keep the instructions where the translated entries lie.)
  ld hl, w_player_hitbox + HITBOX_BOTTOM
  ld (hl), BOX_BOTTOM
  dec hl                          ; the top
  ld (hl), BOX_TOP_TURN_LOW
  inc hl
  inc hl                          ; the left
  ld (hl), BOX_LEFT
  inc hl
  ld (hl), BOX_RIGHT
  set_anim_table ANIM_OBJECT_HOLD
  xor a
  ld (w_player_anim_counter), a
  ld a, 2
  ld (w_roll_phase), a
  ld a, (w_player_facing)
  dec a
  jp z, .other_facing
  ld a, 7
  ld (w_player_frame), a
  ret
  ds 4
.other_facing:
  ld a, 3
  ld (w_player_frame), a
  ret

; The roll in the air from the arc's descent (the ground ended) or its start
; (a jump); the box stays.
  org $4C09
start_roll_fall:
  ld a, $18
  ld (w_player_action_timer), a
enter_roll_in_air:
  ld a, 1
  ld (w_player_action), a
  ld a, PLAYER_STATE_ROLL_IN_AIR
  ld (w_player_state), a
  end_in_rolling_frames cp 1
  org $4C3E
start_roll_jump:
  xor a
  ld (w_player_action_timer), a
  jr enter_roll_in_air

; Rolling through the air at 3 pixels a frame along the high arc: a wall ahead
; rebounds; a head bump starts the descent; falling, an exit, water and the
; band below as in the other air states, and the ground rolls on.
  org $4C44
roll_in_air_state:
  call animate_sliding
  roll_ahead
  ld hl, arc_3
  read_arc_step
  jr z, .down
  rise_by_arc_step
  jr .probes
.down:
  ld b, a
  fall_by_arc_step
  jr c, .probes
  ld (hl), $27
.probes:
  ld a, (w_player_action_timer)
  cp $18
  jr nc, .falling
  descend_at_head_bump
; (The query through HL, the band checks' jumps and the spare bytes keep the
; instructions where the translated entries lie, and the water entry at 4CD9.)
.falling:
  probe_landing_or_exit
  jr nz, .ground
  set_query_above_feet_low_first 4, ld
  call probe_into_game_ram        ; the body 4 pixels above the feet
  ld a, (w_in_water)
  and a
  jr z, .band_below
  call enter_water
.band_below:
  jp air_dash_state.band_below
  ds 11
.ground:
  snap_to_ground_from_hl
  ld a, (w_level_kind)
  cp $10
  jp nc, .band_checked
  call band_of_player_y
  ld a, (w_player_band)
  cp c
  jp z, .band_checked
  jp c, .band_up
  call start_band_down
  jp .band_checked
  ds 3
.band_up:
  call start_band_up
.band_checked:
  jp start_roll

; Rolling on the ground: A held jumps (with no state check, so the checks
; below still run in that frame); a wall ahead, or a slope rising ahead,
; rebounds; no ground falls.
  org $4D1A
roll_state:
  call roll_by_buttons
  call animate_sliding
  roll_ahead
  call probe_player_position_2    ; the block at the position
  and a
  jp z, start_roll_fall
  position_from_query
  ld a, (w_slope_kind)
  and a
  ret z
  and $0F
  dec a
  ld b, a
  ld a, (w_player_facing)
  cp b
  jp nz, turn_player
  ret

; The roll's routine: A held jumps.
  org $686C
roll_by_buttons:
  ld a, (w_joy_held)
  bit 0, a                        ; A
  jp nz, start_roll_jump
  ret

; The wind-up's routine: A newly pressed jumps; the opposite direction newly
; pressed stops (standing); otherwise a step the way he faces, at the walking
; steps $10-$13 at the most.
  org $6F50
; The steps' calls stand at 6F65 and 6F7C, with the jump's exit after the
; step right and the speed after the step left.
wind_up_roll:
  ld a, (w_joy_pressed)
  bit 0, a                        ; A
  jr nz, .jump
  ld a, (w_player_facing)
  cp 1
  jr z, .facing_right
  ld a, (w_joy_pressed)
  bit 4, a                        ; Right
  jr nz, .end
  call step_left
.speed:
  ld a, (w_player_state_counter)
  cp $14
  ld a, $10                       ; (before the test: the caller reloads A)
  ret c
  ld (w_player_state_counter), a
  ret
.facing_right:
  ld a, (w_joy_pressed)
  bit 5, a                        ; Left
  jp nz, .end
  call step_right
  jr .speed
.jump:
  xor a
  ld (w_roll_phase), a
  jp start_jump
.end:
  xor a
  ld (w_roll_phase), a
  jp reset_player_to_standing
