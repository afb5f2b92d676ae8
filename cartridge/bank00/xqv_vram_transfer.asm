; The Super Quorvel VRAM transfer: the adapter reads large data off the
; picture. The 0x1000 bytes from HL (their bank mapped by the caller) go to
; 8800-97FF and are shown as 256 background tiles in copy order with every
; colour number as its own shade; then the packet at DE tells the adapter what
; the picture holds. Runs with interrupts disabled throughout. Returns with
; interrupts enabled, HL past the packet, A = 0, BC = 0.
XQV_TRANSFER_SIZE equ $1000
XQV_IDENTITY_BGP equ $E4
XQV_TRANSFER_LCDC equ $81         ; LCD and background on, tiles 8800-97FF, map 9800
XQV_TRANSFER_ROWS equ 13
XQV_TRANSFER_COLUMNS equ 20
XQV_TRANSFER_FIRST_TILE equ $80   ; 8800 in the 8800-97FF numbering

  org $3215
xqv_transfer:
  di
  push de
  call switch_lcd_off
  ld a, XQV_IDENTITY_BGP
  ldh (rBGP), a
  ld de, $8800
  ld bc, XQV_TRANSFER_SIZE
  call copy_bytes
  ; 13 rows of 20 entries counting up from $80, wrapping from $FF to 0: the
  ; last four of row 12 show $80-$83 again.
  ld hl, $9800
  ld a, XQV_TRANSFER_FIRST_TILE
  ld d, XQV_TRANSFER_ROWS
.row:
  ld e, XQV_TRANSFER_COLUMNS
.entry:
  ld (hl+), a
  inc a
  dec e
  jr nz, .entry
  ld bc, 32 - XQV_TRANSFER_COLUMNS
  add hl, bc
  dec d
  jr nz, .row
  ld a, XQV_TRANSFER_LCDC
  ldh (rLCDC), a
  ld bc, 5
  call xqv_delay_frames
  pop hl
  call xqv_send_packet
  ld bc, 6
  call xqv_delay_frames
  ei
  ret
