; The player's progress on the level-selection map (both BG maps, rows 0-63
; from 9800), drawn with the LCD off and VBK = 0: a plain mark for each level
; set in w_level_bits3, the level's picture for each one set in w_level_bits1,
; a tile beside the cell for each one set in w_level_bits2, and a scene mark
; for each bit of w_scene_bits, in this order. The sets end as they began.

EXTRA_TILE equ $EF

  org $770A
draw_map_marks:
  call draw_plain_marks
  call draw_map_pictures
  call draw_extra_tiles
  call draw_scene_marks
  ret

draw_plain_marks:
  walk_level_bits w_level_bits3, draw_plain_mark

; Tiles 00, 01 over 10, 11 in the cell of level B; keeps HL, B and C.
draw_plain_mark:
  push hl
  level_cell map_cells
  write_fixed_cells $00, $10
  pop hl
  ret

draw_map_pictures:
  walk_level_bits w_level_bits1, draw_map_picture

; The picture of level B, its rows across a page where the cell lies so.
draw_map_picture:
  draw_level_cells map_cells, map_cell_attributes, next_row

draw_extra_tiles:
  walk_level_bits w_level_bits2, draw_extra_tile

; The extra tile left of the bottom-left cell of level B; keeps HL, B and C.
draw_extra_tile:
  push hl
  level_cell map_cells
  next_row
  ld a, EXTRA_TILE
  ld (hl), a
  pop hl
  ret

; Per level 0-50: the picture's tiles as in the grid (level 50: none), then
; its top-left cell, map row ROW and column COLUMN from 9800.
map_cell macro level, row, column
  db $20 * (((level) + 1) / 8) + 2 * (((level) + 1) % 8)
  db $20 * (((level) + 1) / 8) + 2 * (((level) + 1) % 8) + $10
  db high($9800 + 32 * (row) + (column)), low($9800 + 32 * (row) + (column))
  endm
map_cell_attributes_of macro level, row, column
  db (level) % 4, (level) % 4
  db high($9800 + 32 * (row) + (column)), low($9800 + 32 * (row) + (column))
  endm

; Every third row and column; the cells of rows 15 and 39 (levels 4, 5, 15,
; 30 and 31) have their second row on the next page.
map_cells:
  map_cell 0, 3, 8
  map_cell 1, 3, 14
  map_cell 2, 6, 5
  map_cell 3, 6, 11
  map_cell 4, 15, 8
  map_cell 5, 15, 14
  map_cell 6, 9, 2
  map_cell 7, 9, 8
  map_cell 8, 9, 14
  map_cell 9, 12, 5
  map_cell 10, 12, 11
  map_cell 11, 18, 5
  map_cell 12, 18, 11
  map_cell 13, 18, 17
  map_cell 14, 21, 2
  map_cell 15, 15, 2
  map_cell 16, 21, 8
  map_cell 17, 21, 14
  map_cell 18, 24, 5
  map_cell 19, 24, 11
  map_cell 20, 24, 17
  map_cell 21, 27, 2
  map_cell 22, 27, 8
  map_cell 23, 27, 14
  map_cell 24, 30, 5
  map_cell 25, 30, 11
  map_cell 26, 30, 17
  map_cell 27, 33, 2
  map_cell 28, 33, 8
  map_cell 29, 36, 14
  map_cell 30, 39, 8
  map_cell 31, 39, 11
  map_cell 32, 36, 5
  map_cell 33, 42, 2
  map_cell 34, 42, 8
  map_cell 35, 42, 14
  map_cell 36, 45, 5
  map_cell 37, 45, 11
  map_cell 38, 45, 17
  map_cell 39, 48, 2
  map_cell 40, 48, 8
  map_cell 41, 48, 14
  map_cell 42, 51, 5
  map_cell 43, 51, 11
  map_cell 44, 51, 17
  map_cell 45, 54, 2
  map_cell 46, 54, 8
  map_cell 47, 54, 14
  map_cell 48, 57, 8
  map_cell 49, 57, 11
  db 0, 0, high($9800 + 32 * 60 + 17), low($9800 + 32 * 60 + 17)   ; level 50: the plain mark only

; Per level 0-50: the palettes of the picture's rows, as in the grid, and its
; cell.
map_cell_attributes:
  map_cell_attributes_of 0, 3, 8
  map_cell_attributes_of 1, 3, 14
  map_cell_attributes_of 2, 6, 5
  map_cell_attributes_of 3, 6, 11
  map_cell_attributes_of 4, 15, 8
  map_cell_attributes_of 5, 15, 14
  map_cell_attributes_of 6, 9, 2
  map_cell_attributes_of 7, 9, 8
  map_cell_attributes_of 8, 9, 14
  map_cell_attributes_of 9, 12, 5
  map_cell_attributes_of 10, 12, 11
  map_cell_attributes_of 11, 18, 5
  map_cell_attributes_of 12, 18, 11
  map_cell_attributes_of 13, 18, 17
  map_cell_attributes_of 14, 21, 2
  map_cell_attributes_of 15, 15, 2
  map_cell_attributes_of 16, 21, 8
  map_cell_attributes_of 17, 21, 14
  map_cell_attributes_of 18, 24, 5
  map_cell_attributes_of 19, 24, 11
  map_cell_attributes_of 20, 24, 17
  map_cell_attributes_of 21, 27, 2
  map_cell_attributes_of 22, 27, 8
  map_cell_attributes_of 23, 27, 14
  map_cell_attributes_of 24, 30, 5
  map_cell_attributes_of 25, 30, 11
  map_cell_attributes_of 26, 30, 17
  map_cell_attributes_of 27, 33, 2
  map_cell_attributes_of 28, 33, 8
  map_cell_attributes_of 29, 36, 14
  map_cell_attributes_of 30, 39, 8
  map_cell_attributes_of 31, 39, 11
  map_cell_attributes_of 32, 36, 5
  map_cell_attributes_of 33, 42, 2
  map_cell_attributes_of 34, 42, 8
  map_cell_attributes_of 35, 42, 14
  map_cell_attributes_of 36, 45, 5
  map_cell_attributes_of 37, 45, 11
  map_cell_attributes_of 38, 45, 17
  map_cell_attributes_of 39, 48, 2
  map_cell_attributes_of 40, 48, 8
  map_cell_attributes_of 41, 48, 14
  map_cell_attributes_of 42, 51, 5
  map_cell_attributes_of 43, 51, 11
  map_cell_attributes_of 44, 51, 17
  map_cell_attributes_of 45, 54, 2
  map_cell_attributes_of 46, 54, 8
  map_cell_attributes_of 47, 54, 14
  map_cell_attributes_of 48, 57, 8
  map_cell_attributes_of 49, 57, 11
  db 0, 0, high($9800 + 32 * 60 + 17), low($9800 + 32 * 60 + 17)

draw_scene_marks:
  ld bc, $0008
  ld hl, w_scene_bits
  walk_byte_bits draw_scene_mark
  ret

; Tiles EB, EC over FB, FC at the place of scene bit B; keeps HL, B and C.
draw_scene_mark:
  push hl
  ld hl, scene_marks
  ld a, b
  add a
  ld e, a
  ld d, 0
  add hl, de
  ld a, (hl+)
  ld l, (hl)
  ld h, a
  write_fixed_cells $EB, $FB
  pop hl
  ret

; The top-left cell of each scene bit's mark, high byte first; the game never
; sets bits 5-7.
scene_marks:
  db $9F, $C8, $99, $71, $9C, $CE, $9F, $02, $9F, $11
  db $00, $00, $00, $00, $00, $00
