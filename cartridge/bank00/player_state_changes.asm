; Player state changes of the home bank: each writes the new action state and
; the animation, frame, action and box values that the state expects; the
; frame follows the facing (0 left, 1 right).

; The bump (state 0x10). The frames differ from the lift's: 2 facing left, 0
; facing right; held low 0x0E facing left, 0x0B facing right.
  org $23C9
bump_player:
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_BUMP
  ld (h_sfx_request + 1), a
  ld a, $0E
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  xor a
  ld (w_fall_attack), a
  ld a, PLAYER_STATE_BUMPED
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld a, 1
  ld (w_player_bumped), a
  ld a, high(ANIM_STAND)
  ld (w_player_anim_table), a
  ld a, low(ANIM_STAND)
  ld (w_player_anim_table + 1), a
  xor a
  ldh (h_player_submode), a
  ld a, (w_player_low_hold)
  and a
  jr nz, .low
  ld a, (w_player_facing)
  and a
  ld a, 2
  jr z, .frame
  xor a
  jr .frame
.low:
  ld a, (w_player_facing)
  cp 1
  ld a, $0B
  jr z, .frame
  ld a, $0E
.frame:
  ld (w_player_frame), a
  ret

; The jump on its arc (state 0x94): the higher arc while Up is held.
  org $2425
start_arc_jump:
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_JUMP
  ld (h_sfx_request + 1), a
  xor a
  ld (w_player_action_timer), a
  ld a, PLAYER_STATE_ARC_JUMP
  ld (w_player_state), a
  ld a, high(ANIM_ARC_JUMP)
  ld (w_player_anim_table), a
  ld a, low(ANIM_ARC_JUMP)
  ld (w_player_anim_table + 1), a
  xor a
  ld (w_player_anim_counter), a
  ldh (h_player_submode), a
  ld a, (w_joy_held)
  and PAD_UP
  ld a, 1
  jr z, .arc
  inc a
.arc:
  ld (w_player_action), a
; Frame 0 facing left, 4 facing right.
  ld a, (w_player_facing)
  and a
  ld a, 0
  jr z, .frame
  ld a, 4
.frame:
  ld (w_player_frame), a
  ret

; Held by an object (state 7): the sub-mode's low nibble becomes 2.
  org $25FD
hold_player_by_object:
  ldh a, (h_player_submode)
  and $F0
  add 2
  ldh (h_player_submode), a
  ld a, $18
  ld (w_player_action_timer), a
  ld a, 2
  ld (w_player_action), a
  ld a, PLAYER_STATE_OBJECT_HOLD
  ld (w_player_state), a
  ld a, high(ANIM_OBJECT_HOLD)
  ld (w_player_anim_table), a
  ld a, low(ANIM_OBJECT_HOLD)
  ld (w_player_anim_table + 1), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  set_frame_by_facing $14, $17
  ret

; The transition (state 0x98): the objects stop and the level's music comes
; back.
  org $263A
start_player_transition:
  ld a, 1
  ld (w_transition_active), a
  ld a, OBJECTS_HALTED
  ld (w_object_halt), a
  ld a, PLAYER_STATE_TRANSITION
  ld (w_player_state), a
  call restore_level_music
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ld (w_player_charge_timer), a
  ld (w_player_low_mode), a
  ld (w_fall_attack), a
  ldh (h_player_submode), a
  ldh a, (h_kqv_flag)
  and a
  jr z, .attr
  ld a, PLAYER_ATTR_COLOUR
.attr:
  ld (w_player_attr), a
  ld a, high(ANIM_STAND)
  ld (w_player_anim_table), a
  ld a, low(ANIM_STAND)
  ld (w_player_anim_table + 1), a
; Frame 0 facing left, 2 facing right.
  ld a, (w_player_facing)
  and a
  ld a, 0
  jr z, .frame
  ld a, 2
.frame:
  ld (w_player_frame), a
  ret

; Held low by an object (state 0x1D), with the low box.
  org $271D
hold_player_low:
  ld a, PLAYER_STATE_HELD_LOW
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_move_timer), a
  ld (w_player_anim_counter + 1), a
  ld a, 2
  ld (w_player_object_hold), a
  set_player_box_bottom_first BOX_TOP_LOW
  ld a, high(ANIM_TURN)
  ld (w_player_anim_table), a
  ld a, low(ANIM_TURN)
  ld (w_player_anim_table + 1), a
  set_frame_by_facing $14, $17
  ret
