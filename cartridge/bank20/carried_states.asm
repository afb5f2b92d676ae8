; The carrying cells' hand-over to the player control: unless the player is
; knocked back or carried already, the held object is let go and the player
; enters the carried variant of its state: in the air 0x2C, or 0x30 while
; charging; on the ground 0x2D, or 0x2F while charging.
  org $5084
enter_carried_state:
  ld a, (w_player_knockback)
  and a
  ret nz
  ld a, (w_player_carried)
  and a
  ret nz
  xor a
  ldh (h_player_submode), a
  ld a, 1                         ; long form: the jump below takes 509A-509B
  ld (w_player_carried), a
  ld a, (w_player_action)
  and a
  jr z, .on_the_ground
  ld a, (w_player_charge_timer)
  and a
  jr nz, .charging_in_the_air
  call set_player_state_2c
  ret
.charging_in_the_air:
  call set_player_state_30
  ret
.on_the_ground:
  ld a, (w_player_charge_timer)
  and a
  jr nz, .charging_on_the_ground
  call set_player_state_2d
  ret
.charging_on_the_ground:
  call set_player_state_2f
  ret
