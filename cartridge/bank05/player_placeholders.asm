; PLACEHOLDERS of the player control of bank 05.

; The player's update of one frame: the player stands still.
  org $4000
update_player_frame:
  ret

; The walking state's entry (state 1), as the reset to standing relies on it.
  org $6989
enter_walking:
  ld a, 1
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_action_timer), a
  ld (w_fall_attack), a
  ld (w_player_carried), a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  ld a, high(ANIM_STAND)
  ld (w_player_anim_table), a
  ld a, low(ANIM_STAND)
  ld (w_player_anim_table + 1), a
; Frame 3 facing left, 7 facing right.
  ld a, (w_player_facing)
  and a
  ld a, 3
  jr z, .frame
  ld a, 7
.frame:
  ld (w_player_frame), a
  ret
