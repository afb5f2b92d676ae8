; A development image until the cartridge's own is built: a valid header
; (type 1B, RAM code 3, colour support) and a program that idles with the LCD on.
  org $100
  nop
  jp start
  org $134
  db "DEVIMAGE"
  org $143
  db $80
  org $147
  db $1B, $00, $03
  org $150
start:
  ld a, $91
  ldh ($40), a
.idle:
  halt
  jr .idle
  size $8000
