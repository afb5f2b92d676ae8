; Colour model: BG attribute maps for still screens, from packed palette
; numbers in bank 1C (four tiles a byte, two bits each, the leftmost in bits
; 7-6; five bytes a row of 20 tiles). They write only palettes 0-3 into VRAM
; bank 1 and leave VBK = 0, h_kqv_pal_index (their row counter) = 0, the
; caller's ROM bank mapped and A = its number. The monochrome model returns at
; once.

ATTRIBUTES_BANK equ $1C

; Rows 0-17, columns 0-19 of the map at 9C00 from HL.
  org $2E8D
build_attribute_map_9c00:
  ldh a, (h_kqv_flag)
  and a
  ret z
  ldh a, (h_rom_bank)
  push af
  ld a, ATTRIBUTES_BANK
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld de, $9C00
  jr build_attribute_map_9800.build

; Rows 0-17, columns 0-19 of the map at 9800 from HL.
build_attribute_map_9800:
  ldh a, (h_kqv_flag)
  and a
  ret z
  ldh a, (h_rom_bank)
  push af
  ld a, ATTRIBUTES_BANK
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld de, $9800
.build:
  ld a, 1
  ldh (rVBK), a
  ld a, 18
  ldh (h_kqv_pal_index), a
.row:
  include "attribute_row.inc"
; From column 20 to column 0 of the next row.
  ld a, e
  and $E0
  add $20
  ld e, a
  ld a, d
  adc 0
  ld d, a
  include "attribute_rows_done.inc"

; Rows 0-9 of the map at 9800, all 32 columns, from HL + 20: each row's last
; palette number repeats to its end.
build_attribute_rows_9800:
  ldh a, (h_kqv_flag)
  and a
  ret z
  ld bc, 20
  add hl, bc
  ldh a, (h_rom_bank)
  push af
  ld a, ATTRIBUTES_BANK
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld de, $9800
  ld a, 1
  ldh (rVBK), a
  ld a, 10
  ldh (h_kqv_pal_index), a
.row:
  include "attribute_row.inc"
; A holds the row's last byte again: bits 1-0 are column 19's palette.
  ld b, 12
  and 3
.rest_of_row:
  ld (de), a
  inc de
  dec b
  jr nz, .rest_of_row
  include "attribute_rows_done.inc"
