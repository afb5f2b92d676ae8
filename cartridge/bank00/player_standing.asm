; Puts the player back to standing, or to walking when Left or Right is held
; (unless w_player_keep_standing): the tall box, the action and animation
; counters cleared. The player's action states end here, by CALL or by JP.

  org $0F2F
reset_player_to_standing:
  ld a, BOX_BOTTOM
  ld (w_player_hitbox + HITBOX_BOTTOM), a
  ld a, BOX_TOP_TALL
  ld (w_player_hitbox + HITBOX_TOP), a
  ld a, BOX_LEFT
  ld (w_player_hitbox + HITBOX_LEFT), a
  ld a, BOX_RIGHT
  ld (w_player_hitbox + HITBOX_RIGHT), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ld (w_fall_attack), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_player_charge_timer), a
  ld (w_player_low_hold), a
  ld (w_player_grab_phase), a
  ld (w_player_carried), a
  ld (w_slow_floor_latch), a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  ld a, (w_player_keep_standing)
  and a
  jr nz, .stand
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  jr nz, start_player_walking
.stand:
  xor a
  ld (w_player_state), a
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
