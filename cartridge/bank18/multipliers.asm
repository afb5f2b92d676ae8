; The driver's multiplications.

; HL = B x C, from B's top bit down; B = 0 afterwards, C unchanged.
  org $5069
multiply:
  ld hl, 0
  ld a, 8
.bit:
  add hl, hl
  sla b
  jr nc, .next
  push af
  ld a, l
  add a, c
  ld l, a
  jr nc, .carried
  inc h
.carried:
  pop af
.next:
  dec a
  jr nz, .bit
  ret

; A = (B >> 4) x (C >> 4), from B's high nibble down; C = C >> 4.
  org $508D
multiply_nibbles:
  ld a, c
  swap a
  and $0F
  ld c, a
  ld a, b
  and $F0
  add a, a
  jr nc, .second
  add a, c
.second:
  add a, a
  jr nc, .third
  add a, c
.third:
  add a, a
  jr nc, .fourth
  add a, c
.fourth:
  add a, a
  ret nc
  add a, c
  ret
