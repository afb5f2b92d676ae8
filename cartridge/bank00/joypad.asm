; Reads the buttons: w_joy_held (1 = held; bits 0-3 A, B, Select, Start,
; bits 4-7 Right, Left, Up, Down) and w_joy_pressed, the newly held ones.
; Returns C = the held byte. The repeated reads let the lines settle.

  org $1A62
read_joypad:
  ld a, $20                   ; directions
  ldh (rP1), a
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  cpl
  and $0F
  swap a
  ld b, a
  ld a, $10                   ; buttons
  ldh (rP1), a
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  cpl
  and $0F
  or b
  ld c, a
  ld a, (w_joy_held)
  xor c
  and c
  ld (w_joy_pressed), a
  ld a, c
  ld (w_joy_held), a
  ld a, $30
  ldh (rP1), a
  ret
