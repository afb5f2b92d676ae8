; The backgrounds of the level-end screen (BG map 9800) and of the totals
; screen (window map 9C00), from run-length streams of this bank, with their
; attribute maps and palettes on the colour model. The palettes, maps and
; attribute maps here are made up: 4 shades per palette; the totals screen's
; attribute map is of one palette.

; Eight BG palettes of the level-end screen.
  org $62EC
level_end_bg_palettes:
  dw $7FFF, $5294, $294A, $0000,  $7FFF, $03FF, $01EF, $0000
  dw $7FFF, $7C1F, $3C0F, $0000,  $7FFF, $7FE0, $3DE0, $0000
  dw $7FFF, $03E0, $01E0, $0000,  $7FFF, $001F, $000F, $0000
  dw $7FFF, $7C00, $3C00, $0000,  $7FFF, $5EF7, $2D6B, $0000

; The eight steps of BG palette 0's colour cycle.
  org $636C
level_end_palette_cycle:
  dw $7FFF, $001F, $000F, $0000,  $7FFF, $011F, $008F, $0000
  dw $7FFF, $021F, $010F, $0000,  $7FFF, $03FF, $01EF, $0000
  dw $7FFF, $03E0, $01E0, $0000,  $7FFF, $7FE0, $3DE0, $0000
  dw $7FFF, $7C00, $3C00, $0000,  $7FFF, $7C1F, $3C0F, $0000

; The totals screen's BG and OBJ palettes.
  org $63EC
totals_bg_palettes:
  dw $7FFF, $5294, $294A, $0000,  $7FFF, $03FF, $01EF, $0000
  dw $7FFF, $7C1F, $3C0F, $0000,  $7FFF, $7FE0, $3DE0, $0000
  dw $7FFF, $03E0, $01E0, $0000,  $7FFF, $001F, $000F, $0000
  dw $7FFF, $7C00, $3C00, $0000,  $7FFF, $5EF7, $2D6B, $0000
totals_obj_palettes:
  dw $7FFF, $5294, $294A, $0000,  $7FFF, $03FF, $01EF, $0000
  dw $7FFF, $7C1F, $3C0F, $0000,  $7FFF, $7FE0, $3DE0, $0000
  dw $7FFF, $03E0, $01E0, $0000,  $7FFF, $001F, $000F, $0000
  dw $7FFF, $7C00, $3C00, $0000,  $7FFF, $5EF7, $2D6B, $0000

; SYNTHETIC run-length streams (0 ends, 1-0x7F repeat the next byte, 0x80 + n
; copy n bytes), each 1024 cells, in the tiles of graphics/level_end.tiles:
; the level-end screen, the same on both models, a sky with a cloud and the
; sun over the words LEVEL CLEAR!, a framed panel with the two counters'
; names over rows 7 and 8, where the counters go, and hills, grass and earth
; under the figures; its attributes colour the words with the cycling BG
; palette 0, the panel, the sun, the hills and the ground.
LEVEL_END_SKY_PALETTE equ 7
LEVEL_END_SUN_PALETTE equ 1
LEVEL_END_PANEL_PALETTE equ 6
LEVEL_END_HILLS_PALETTE equ 4

level_end_cells macro
  db 34, LEVEL_END_FILL
  db $82, LEVEL_END_CLOUD, LEVEL_END_CLOUD + 1, 11, LEVEL_END_FILL, $82, LEVEL_END_SUN, LEVEL_END_SUN + 1
  db 30, LEVEL_END_FILL, $82, LEVEL_END_SUN + 2, LEVEL_END_SUN + 3, 15, LEVEL_END_FILL
  db $80 + 20, "    LEVEL CLEAR!    ", 13, LEVEL_END_FILL
  db $81, PANEL_FRAME_TOP_LEFT, 16, PANEL_FRAME_TOP, $81, PANEL_FRAME_TOP_RIGHT, 14, LEVEL_END_FILL
  db $80 + 18, PANEL_FRAME_LEFT, "BONUS     SCORE ", PANEL_FRAME_RIGHT, 14, LEVEL_END_FILL
  db $81, PANEL_FRAME_LEFT, 16, LEVEL_END_FILL, $81, PANEL_FRAME_RIGHT, 14, LEVEL_END_FILL
  db $81, PANEL_FRAME_LEFT, 16, LEVEL_END_FILL, $81, PANEL_FRAME_RIGHT, 14, LEVEL_END_FILL   ; 7: the counters
  db $81, PANEL_FRAME_LEFT, 16, LEVEL_END_FILL, $81, PANEL_FRAME_RIGHT, 14, LEVEL_END_FILL
  db $81, PANEL_FRAME_BOTTOM_LEFT, 16, PANEL_FRAME_BOTTOM, $81, PANEL_FRAME_BOTTOM_RIGHT, 127, LEVEL_END_FILL
  db 46, LEVEL_END_FILL, 20, LEVEL_END_HILL, 12, LEVEL_END_FILL, 20, LEVEL_END_GRASS, 12, LEVEL_END_FILL
  db 20, LEVEL_END_EARTH, 127, LEVEL_END_FILL, 127, LEVEL_END_FILL, 127, LEVEL_END_FILL, 79, LEVEL_END_FILL, 0
  endm

  org $646C
level_end_map_kqv:
  level_end_cells
  org $6537
level_end_attributes_kqv:
  db 47, LEVEL_END_SKY_PALETTE, 2, LEVEL_END_SUN_PALETTE, 30, LEVEL_END_SKY_PALETTE, 2, LEVEL_END_SUN_PALETTE
  db 15, LEVEL_END_SKY_PALETTE, 32, 0, 127, LEVEL_END_PANEL_PALETTE, 65, LEVEL_END_PANEL_PALETTE
  db 127, LEVEL_END_SKY_PALETTE, 33, LEVEL_END_SKY_PALETTE, 64, LEVEL_END_HILLS_PALETTE, 32, LEVEL_END_SUN_PALETTE
  db 127, LEVEL_END_SKY_PALETTE, 127, LEVEL_END_SKY_PALETTE, 127, LEVEL_END_SKY_PALETTE, 67, LEVEL_END_SKY_PALETTE, 0
  org $65A4
level_end_map_nqv:
  level_end_cells
; The totals screen's, in the font of the full tile set (graphics/
; full_tile_set.tiles: a character's tile is its code + $20, the blank $40):
; TOTALS on row 2, and a per cent sign after each total (rows 5, 9 and 13,
; columns 7-9, which the totals fill).
TOTALS_FONT equ $20
TOTALS_BLANK equ ' ' + TOTALS_FONT
TOTALS_PER_CENT equ '%' + TOTALS_FONT
  org $66B2
totals_map:
  db 71, TOTALS_BLANK
  db $86, 'T' + TOTALS_FONT, 'O' + TOTALS_FONT, 'T' + TOTALS_FONT, 'A' + TOTALS_FONT, 'L' + TOTALS_FONT, 'S' + TOTALS_FONT
  db 93, TOTALS_BLANK, $81, TOTALS_PER_CENT
  db 127, TOTALS_BLANK, $81, TOTALS_PER_CENT
  db 127, TOTALS_BLANK, $81, TOTALS_PER_CENT
  db 127, TOTALS_BLANK, 127, TOTALS_BLANK, 127, TOTALS_BLANK, 127, TOTALS_BLANK, 89, TOTALS_BLANK, 0
  org $6738
totals_attributes:
  db $7F, $01, $7F, $01, $7F, $01, $7F, $01, $7F, $01, $7F, $01, $7F, $01, $7F, $01, $08, $01, 0

  org $6799
load_level_end_map:
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ld hl, level_end_map_nqv
  ld bc, $9800
  jp decode_run_length
.colour:
  ld a, $27
  ld (w_load_bank), a
  ld hl, level_end_map_kqv
  ld bc, $9800
  call decode_run_length_from_bank
  ld a, 1
  ldh (rVBK), a
  ld hl, level_end_attributes_kqv
  ld bc, $9800
  call decode_run_length_from_bank
  xor a
  ldh (rVBK), a
  ld hl, level_end_bg_palettes
  call $2D56                  ; the eight BG palettes at HL of bank w_load_bank
  ld a, $80
  ld (h_kqv_pal_index), a
  ld hl, level_end_obj_palettes
  ld b, 7 * 8
  call $2E48                  ; B bytes from HL of bank 1C to OBJ palette RAM
  ret

  org $67D9
load_totals_map:
  ld a, $27
  ld (w_load_bank), a
  ld hl, totals_map
  ld bc, $9C00
  call decode_run_length_from_bank
  ldh a, (h_kqv_flag)
  and a
  ret z
  ld a, 1
  ldh (rVBK), a
  ld hl, totals_attributes
  ld bc, $9C00
  call decode_run_length_from_bank
  xor a
  ldh (rVBK), a
  ld hl, totals_bg_palettes
  call $2D56                  ; the eight BG palettes at HL of bank w_load_bank
  ld hl, totals_obj_palettes
  call $2DF1                  ; the eight OBJ palettes at HL of bank w_load_bank
  ret
