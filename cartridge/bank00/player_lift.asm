; Puts the player into state 8, in which an object of bank 32 lifts him, once:
; until that object or the player code of bank 05 clears w_player_initialised
; again, a call only sets a running palette flash back to phase 0x10.

  org $0E49
start_player_lift:
  ld a, (w_player_flash_phase)
  and a
  jr z, .once
  ld a, $10
  ld (w_player_flash_phase), a
.once:
  ld a, (w_player_initialised)
  and a
  ret nz
  ld a, 1
  ld (w_player_initialised), a
  ld a, PLAYER_STATE_LIFTED
  ld (w_player_state), a
  xor a
  ld (w_player_charge_timer), a
  ld (w_fall_attack), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_player_state_counter), a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ldh a, (h_kqv_flag)
  and a
  jr z, .attr
  ld a, PLAYER_ATTR_COLOUR
.attr:
  ld (w_player_attr), a
  ld a, 1
  ld (w_top_exit_armed), a
  ld a, high(ANIM_STAND)
  ld (w_player_anim_table), a
  ld a, low(ANIM_STAND)
  ld (w_player_anim_table + 1), a
  ld a, BOX_BOTTOM
  ld (w_player_hitbox + HITBOX_BOTTOM), a
  ld a, BOX_LEFT
  ld (w_player_hitbox + HITBOX_LEFT), a
  ld a, BOX_RIGHT
  ld (w_player_hitbox + HITBOX_RIGHT), a
  ld a, (w_player_low_hold)
  and a
  jr nz, .low
; Tall: frame 0 facing left, 2 facing right.
  ld a, BOX_TOP_TALL
  ld (w_player_hitbox + HITBOX_TOP), a
  ld a, (w_player_facing)
  and a
  ld a, 0
  jr z, .frame
  ld a, 2
  jr .frame
; Low: frame 0x0E facing right (1), else 0x0B.
.low:
  ld a, BOX_TOP_LOW
  ld (w_player_hitbox + HITBOX_TOP), a
  ld a, (w_player_facing)
  cp 1
  ld a, $0E
  jr z, .frame
  ld a, $0B
.frame:
  ld (w_player_frame), a
  ret
