; PLACEHOLDER of the slow form's end (a later issue builds it): the player
; enters state 0xC3, the objects pass it by.
  org $53CF
enter_slow_form_end:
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
  ld (w_object_pass_off), a
  ld a, (w_player_facing)
  cp 1
  jp nz, .facing_left
  ld a, 3
  ld (w_player_frame), a
  ret
.facing_left:
  xor a
  ld (w_player_frame), a
  ret
