; PLACEHOLDER of the reaction starter (a later issue builds it), which the
; reaction blocks call: unless a reaction is inhibited or runs, the
; held object is let go and the player changes state: in the air 0x2C, or 0x30
; while its status timer runs; on the ground 0x2D, or 0x2F.
  org $5084
start_current_state:
  ld a, (w_reaction_inhibit)
  and a
  ret nz
  ld a, (w_reaction_active)
  and a
  ret nz
  xor a
  ldh (h_player_submode), a
  inc a
  ld (w_reaction_active), a
  ld a, (w_player_action)
  and a
  jr z, .on_ground
  ld a, (w_player_status_timer)
  and a
  jp nz, .status_in_the_air
  call set_player_state_2c
  ret
.status_in_the_air:
  call set_player_state_30
  ret
.on_ground:
  ld a, (w_player_status_timer)
  and a
  jr nz, .status_on_the_ground
  call set_player_state_2d
  ret
.status_on_the_ground:
  call set_player_state_2f
  ret
