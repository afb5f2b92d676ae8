; Sends the Super Quorvel command at HL through the joypad register: [HL] AND 7
; packets of 16 bytes, each a reset pulse, its 128 bits (byte 0 first, lowest
; bit first; P14 low for a 0, P15 low for a 1, both lines high after every
; pulse) and a 0 as stop bit, with the short delay between two packets.
; Returns HL past the last packet, A = $30, B = C = E = 0, Z; with a count of
; 0 nothing is written and HL is unchanged.
XQV_LINES_HIGH equ $30
XQV_BIT_ONE equ $10
XQV_BIT_ZERO equ $20
XQV_RESET equ $00

  org $315E
xqv_send_packet:
  ld a, (hl)
  and 7
  ret z
  ld b, a
  ld c, rP1 & $FF
.packet:
  push bc
  ld a, XQV_RESET
  ldh (c), a
  ld a, XQV_LINES_HIGH
  ldh (c), a
  ld b, 16
.byte:
  ld e, 8
  ld a, (hl+)
  ld d, a
.bit:
  bit 0, d
  ld a, XQV_BIT_ONE
  jr nz, .pulse
  ld a, XQV_BIT_ZERO
.pulse:
  ldh (c), a
  ld a, XQV_LINES_HIGH
  ldh (c), a
  rr d
  dec e
  jr nz, .bit
  dec b
  jr nz, .byte
  ld a, XQV_BIT_ZERO
  ldh (c), a
  ld a, XQV_LINES_HIGH
  ldh (c), a
  pop bc
  dec b
  ret z
  call xqv_delay
  jr .packet
