; The program: keeps the LCD on and idles, woken by each VBlank.

  org $0150
start:
  ld a, $91
  ldh (LCDC), a
  ld a, 1
  ldh (IE_REG), a
  ei
.idle:
  halt
  jr .idle
