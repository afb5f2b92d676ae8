; The colour model's picture of the current level for two screens: its four
; tiles into FA-FD (8FA0-8FDF) and its four colours into OBJ palette 7; stage
; codes 51 and above show none.
LEVEL_PICTURE_BYTES equ 64
OBJ_PALETTE_7 equ $B8           ; OCPS: index 38, auto-increment

; The level's OBJ palette: the palette numbered at level_palette_numbers +
; w_level, 8 bytes at level_picture_palettes + 8 x that number (in 8 bits).
  org $40A7
load_level_obj_palette:
  ld a, (w_level)
  ld e, a
  ld d, 0
  ld hl, level_palette_numbers
  add hl, de
  ld a, (hl)
  add a, a
  add a, a
  add a, a
  ld e, a
  ld d, 0
  ld hl, level_picture_palettes
  add hl, de
  ld a, bank(level_picture_palettes)
  ld (w_load_bank), a
  ld a, OBJ_PALETTE_7
  ldh (h_kqv_pal_index), a
  ld b, 8
  call load_obj_palette_bytes
  ret

; Synthetic: the palette number of each level 0-50 (palettes 0-6).
level_palette_numbers:
  db 0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4
  db 5, 6, 0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 0, 1

; The level's four tiles, 64 bytes at level_picture_tiles + 64 x w_level, then its
; palette.
  org $4A8E
load_level_picture:
  ld a, (w_stage_code)
  cp STAGE_WITHOUT_LEVEL
  ret nc
  ld a, (w_level)
  ld l, a
  ld h, 0
  add hl, hl
  add hl, hl
  add hl, hl
  add hl, hl
  add hl, hl
  add hl, hl
  ld de, level_picture_tiles
  add hl, de
  ld de, $8FA0
  ld b, LEVEL_PICTURE_BYTES
  call copy_short
  call load_level_obj_palette
  ret

; Synthetic: eight OBJ palettes of four colours (15 bits, low byte first).
  org $4AFA
level_picture_palettes:
  dw $0000, $001F, $03E0, $7C00
  dw $7FFF, $03FF, $7C1F, $7FE0
  dw $0000, $0010, $0200, $4000
  dw $7FFF, $0210, $4010, $4200
  dw $1084, $2108, $318C, $4210
  dw $7FFF, $5294, $294A, $0000
  dw $001F, $001F, $03E0, $03E0
  dw $7C00, $7C00, $7FFF, $7FFF

; Synthetic: the four tiles of each level 0-50; every byte of level n's tiles
; holds n + 1.
level_picture_tiles:
  ds 64, 1
  ds 64, 2
  ds 64, 3
  ds 64, 4
  ds 64, 5
  ds 64, 6
  ds 64, 7
  ds 64, 8
  ds 64, 9
  ds 64, 10
  ds 64, 11
  ds 64, 12
  ds 64, 13
  ds 64, 14
  ds 64, 15
  ds 64, 16
  ds 64, 17
  ds 64, 18
  ds 64, 19
  ds 64, 20
  ds 64, 21
  ds 64, 22
  ds 64, 23
  ds 64, 24
  ds 64, 25
  ds 64, 26
  ds 64, 27
  ds 64, 28
  ds 64, 29
  ds 64, 30
  ds 64, 31
  ds 64, 32
  ds 64, 33
  ds 64, 34
  ds 64, 35
  ds 64, 36
  ds 64, 37
  ds 64, 38
  ds 64, 39
  ds 64, 40
  ds 64, 41
  ds 64, 42
  ds 64, 43
  ds 64, 44
  ds 64, 45
  ds 64, 46
  ds 64, 47
  ds 64, 48
  ds 64, 49
  ds 64, 50
  ds 64, 51
