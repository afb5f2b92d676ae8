; PLACEHOLDERS of their own translation: the turn-and-step routines. Each
; turns the player to its side and, unless the wall probe of that side answers
; a block in its low nibble, takes the walking step that way.

  org $624A
step_ahead:
  ld a, (w_player_facing)
  cp 1
  jp z, step_right
  jp step_left

  org $6A2E
step_right:
  ld a, (w_player_facing)
  cp 1
  jr z, .probe
  ld a, 1
  ld (w_player_facing), a
.probe:
  call probe_facing_side
  and $0F
  ret nz
  call walking_step_right
  call shift_player_right
  ret

  org $6A6C
step_left:
  ld a, (w_player_facing)
  cp 0
  jr z, .probe
  ld a, 0
  ld (w_player_facing), a
.probe:
  call probe_facing_side
  and $0F
  ret nz
  call walking_step_left
  call shift_player_left
  ret
