; The form-ending cells' end of the changed form: the player enters state
; 0xC3, whose blink starts from the attribute the player has, with the
; object contacts held off; frame 3 facing one way (w_player_facing 1), else 0.
  org $53CF
enter_form_end_state:
  ld a, $C3
  ld (w_player_state), a
  ld a, $62
  ld (w_player_anim_table), a
  ld a, $93
  ld (w_player_anim_table + 1), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ld a, 1
  ld (w_player_sequence), a
  ld a, (w_player_facing)
  cp 1
  jr z, .frame_3
  ld a, 0                         ; long form: the return stands at 53F9
  ld (w_player_frame), a
  ret
.frame_3:
  ld a, 3
  ld (w_player_frame), a
  ret
