; The slow floor: standing (state 0x34), walking (0x35) and jumping (0x36) on
; it, the walking step and the steering held to 0, 1, 0, 1 pixels; a landing
; on it stays in the family, off it the ordinary states take over. Every exit
; clears w_slow_floor_latch, so that the floor's behaviour starts the family
; again.

; State 0x34's handler.
  org $5B6B
slow_floor_state:
  call slow_floor_stand_by_buttons
  ret

  org $5B6F
slow_floor_stand_by_buttons:
  ld a, (w_joy_pressed)
  bit 0, a                        ; A
  jr nz, slow_floor_take_off
  call probe_position_then_above  ; ground under the feet
  and a
  jr z, .ground_lost
  ld a, (w_slow_floor_hit)
  and a
  jr z, .other_ground
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  jr nz, start_slow_floor_walk
  ret
.ground_lost:
  xor a
  ld (w_slow_floor_latch), a
  jp start_fall
.other_ground:
  xor a
  ld (w_slow_floor_latch), a
  jp reset_player_to_standing

; State 0x35.
  org $5B98
start_slow_floor_walk:
  xor a
  ld (w_player_state_counter), a
  ld a, PLAYER_STATE_SLOW_FLOOR_WALK
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  set_anim_table ANIM_STAND
  end_with_frame_by_facing 3, 7

; State 0x36, arc 2 with Up held, else arc 1; no sound, the box as it is.
  org $5BD0
slow_floor_take_off:
  xor a
  ld (w_player_action_timer), a
  ld a, (w_joy_held)
  bit 6, a                        ; Up
  jr z, .low
  ld a, 2
  ld (w_player_action), a
  jr enter_slow_floor_jump
.low:
  ld a, 1
  ld (w_player_action), a
  jr enter_slow_floor_jump        ; the next instruction (the entries lie after it)
  org $5BE9
enter_slow_floor_jump:
  ld a, PLAYER_STATE_SLOW_FLOOR_JUMP
  ld (w_player_state), a
  set_anim_table ANIM_STAND
  ld a, 7
  ld (w_player_anim_counter), a
  xor a
  ld (w_player_anim_counter + 1), a
  end_with_frame_by_facing $19, $1A

; State 0x35's handler.
  org $5C13
slow_floor_walk_state:
  call animate_walking
  call slow_floor_walk_by_buttons
  ret

; Walking: Right wins over Left; neither stands again.
  org $5C1A
slow_floor_walk_by_buttons:
  ld a, (w_joy_pressed)
  bit 0, a                        ; A
  jp nz, slow_floor_take_off
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  jp z, start_slow_floor
  bit 4, a                        ; Right
  jr z, .left
  call step_right
  jr .speed
.left:
  call step_left
.speed:
  ld a, (w_player_state_counter)
  cp 4
  jr c, .ground
  ld a, 0
  ld (w_player_state_counter), a
.ground:
  call probe_position_then_above  ; ground under the feet
  and a
  jr z, .ground_lost
  ld a, (w_slow_floor_hit)
  and a
  ret nz
  xor a
  ld (w_slow_floor_latch), a
  jp start_walking
.ground_lost:
  xor a
  ld (w_slow_floor_latch), a
  jp start_fall

; State 0x34, also entered by the floor's behaviour through 00:07FF.
  org $5C5B
start_slow_floor:
  ld a, PLAYER_STATE_SLOW_FLOOR
  ld (w_player_state), a
  set_player_box BOX_TOP_TALL
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  set_anim_table ANIM_STAND
  end_with_frame_by_facing 0, 2

; The jump: a head bump starts the descent; in the air the camera may move
; down a band (which ends the frame's handling), and water may take him; a
; landing on the slow floor stands on it again.
  org $5C97
slow_floor_jump_state:
  call animate_in_air
  call step_slow_floor_jump
  ld a, (w_player_state)
  cp PLAYER_STATE_SLOW_FLOOR_JUMP
  ret nz
  ld a, (w_player_action_timer)
  cp $18
  jr nc, .falling
  call check_player_contact       ; the ceiling
  and a
  ret z
  ld a, (w_player_state)
  cp PLAYER_STATE_SLOW_FLOOR_JUMP
  ret nz
  ld a, $18
  ld (w_player_action_timer), a
  ret
.falling:
  probe_landing_or_exit
  jr nz, .ground
  ld a, (w_player_state)
  cp PLAYER_STATE_SLOW_FLOOR_JUMP
  ret nz
  check_band_downwards jp, jp
  set_query_above_feet_through_c 4
  call probe_into_game_ram        ; the body 4 pixels above the feet
  ld a, (w_in_water)
  and a
  ret z
  xor a
  ld (w_slow_floor_latch), a
  jp enter_water
  db 0                            ; a zero gap and the landing's long load
.ground:                          ; keep the entries after them in place
  snap_to_ground ldh, ld
  ld a, (w_player_state)
  cp PLAYER_STATE_SLOW_FLOOR_JUMP
  ret nz
  request_sound_effect SFX_LANDING
  check_band_both_ways jr, jr
  ld a, (w_slow_floor_hit)
  and a
  jp nz, start_slow_floor
  xor a
  ld (w_slow_floor_latch), a
  jp reset_player_to_standing

; The jump step of state 0x36: the arc of w_player_action, the steering
; through the bank-0 stub, the step counter kept below 4.
  org $5D4B
step_slow_floor_jump:
  ld a, (w_player_action)
  call step_arc
  call walk_by_dpad               ; at 5D51
  ld a, (w_player_state_counter)
  cp 4
  jr c, .kept
  ld a, 0
  ld (w_player_state_counter), a
.kept:
  ret
