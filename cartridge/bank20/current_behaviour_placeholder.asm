; PLACEHOLDER of the current blocks' behaviour: the state that it starts when
; the player enters a current (once, until a state of the family clears
; w_current_water): in the air 0x2C, or 0x30 in a dash; on the ground 0x2D, or
; 0x2F in a dash. An object held is let go.
  org $5084
start_current_state:
  ld a, (w_current_entry_off)
  and a
  ret nz
  ld a, (w_current_water)
  and a
  ret nz
  xor a
  ldh (h_player_submode), a
  inc a
  ld (w_current_water), a
  ld a, (w_player_action)
  and a
  jr z, .on_ground
  ld a, (w_dash_timer)
  and a
  jp z, set_player_state_2c
  jp set_player_state_30
.on_ground:
  ld a, (w_dash_timer)
  and a
  jp z, set_player_state_2d
  jp set_player_state_2f
