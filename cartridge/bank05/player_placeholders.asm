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

; The player B pixels right, and the pending scroll with him; from 75F4 without
; the scroll.
  org $75ED
shift_player_right:
  ld a, (w_scroll_pending_x)
  add b
  ld (w_scroll_pending_x), a
add_b_to_player_x:
  ld hl, w_player_x + 1
  ld a, (hl)
  add b
  ld (hl-), a
  ld a, (hl)
  adc 0
  ld (hl), a
  ret

; The player B pixels left, and the pending scroll with him; from 760B without
; the scroll.
  org $7604
shift_player_left:
  ld a, (w_scroll_pending_x)
  sub b
  ld (w_scroll_pending_x), a
subtract_b_from_player_x:
  ld hl, w_player_x + 1
  ld a, (hl)
  sub b
  ld (hl-), a
  ld a, (hl)
  sbc 0
  ld (hl), a
  ret

; Player state changes and animation steps.
  org $59B4
  ret
  org $581E
  ret
  org $589A
  ret
  org $5C5B
  ret
  org $58E9
  ret
  org $58F2
  ret
  org $6A85
  ret
  org $7068
  ret
