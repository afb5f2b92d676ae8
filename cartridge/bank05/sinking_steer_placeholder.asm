; PLACEHOLDER of its own translation: the steering while sinking in, a pixel
; the held way (Right over Left) unless a wall blocks it.
  org $6255
steer_while_sinking:
  ld a, (w_joy_held)
  bit 4, a                        ; Right
  jr nz, .right
  bit 5, a                        ; Left
  ret z
  xor a
  ld (w_player_facing), a
  ld a, $14
  ld (w_player_frame), a
  call probe_facing_side
  and a
  ret nz
  ld b, 1
  jp shift_player_left
.right:
  ld a, 1
  ld (w_player_facing), a
  ld a, $17
  ld (w_player_frame), a
  call probe_facing_side
  and a
  ret nz
  ld b, 1
  jp shift_player_right
