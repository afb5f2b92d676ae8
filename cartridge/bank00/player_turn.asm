; The turn at a wall (state 0x1E): the player faces the other way and steps one
; pixel that way unless a block stands there. From the low posture he turns
; with the low frames, gets the tall box back and is held low (w_player_low_hold)
; where it meets a block. The entry after the sound request serves callers that
; want none.

  org $2466
turn_player:
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_BUMP
  ld (h_sfx_request + 1), a
turn_player_silently:
  ld a, PLAYER_STATE_TURN
  ld (w_player_state), a
  ld a, (w_player_facing)
  xor 1
  ld (w_player_facing), a
  ld a, $0A
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  ld a, BOX_BOTTOM
  ld (w_player_hitbox + HITBOX_BOTTOM), a
  ld a, BOX_TOP_TALL
  ld (w_player_hitbox + HITBOX_TOP), a
  ld a, BOX_LEFT
  ld (w_player_hitbox + HITBOX_LEFT), a
  ld a, BOX_RIGHT
  ld (w_player_hitbox + HITBOX_RIGHT), a
  ld a, (w_player_low_mode)
  and a
  jr nz, turn_from_low_posture
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_charge_timer), a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour_table
  ld a, high(ANIM_TURN)
  ld (w_player_anim_table), a
  ld a, low(ANIM_TURN)
  ld (w_player_anim_table + 1), a
  jr .frame
.colour_table:
  ld a, high(ANIM_TURN_COLOUR)
  ld (w_player_anim_table), a
  ld a, low(ANIM_TURN_COLOUR)
  ld (w_player_anim_table + 1), a
; Frame 0x08 facing right (1), then the step right; else 0x0C and the step left.
.frame:
  ld a, (w_player_facing)
  cp 1
  jr z, .right
  ld a, $0C
  ld (w_player_frame), a
  jr step_player_left
.right:
  ld a, $08
  ld (w_player_frame), a

; One pixel right, unless the probe at the right side answers a block.
step_player_right:
  call probe_right_side
  and a
  ret nz
  ld b, 1
  call move_player_right
  ret

; One pixel left, unless the probe at the left side answers a block.
step_player_left:
  call probe_left_side
  and a
  ret nz
  ld b, 1
  call move_player_left
  ret

; The low turn: frame 0x1B facing right (1), else 0x1D.
turn_from_low_posture:
  ld a, BOX_TOP_TURN_LOW
  ld (w_player_hitbox + HITBOX_TOP), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_low_mode), a
  ld a, high(ANIM_STAND)
  ld (w_player_anim_table), a
  ld a, low(ANIM_STAND)
  ld (w_player_anim_table + 1), a
  ld a, (w_player_facing)
  cp 1
  jr nz, .low_left
  ld a, $1B
  ld (w_player_frame), a
  call step_player_right
  jr .stand_up
.low_left:
  ld a, $1D
  ld (w_player_frame), a
  call step_player_left
; The tall box again; where it meets a block the player stays low a while.
.stand_up:
  ld a, BOX_TOP_TALL
  ld (w_player_hitbox + HITBOX_TOP), a
  call check_player_contact
  and a
  jr z, .done
  ld a, 1
  ld (w_player_low_hold), a
  ld a, $18
  ld (w_player_action_timer), a
.done:
  ret
