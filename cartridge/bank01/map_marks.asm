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

; The levels' sites, under the cursor's place of each (every third row and
; column of map rows 0-63 from 9800, as the map's paths join them); the cells
; of rows 15 and 39 (levels 4, 5, 15, 30 and 31) have their second row on the
; next page. ENTRY for levels 0-49, as in the grid; then level 50, which has
; the plain mark only: tiles and attributes 0.
map_layout macro entry
  entry $9800, 0, 3, 8
  entry $9800, 1, 6, 8
  entry $9800, 2, 9, 8
  entry $9800, 3, 12, 8
  entry $9800, 4, 15, 8
  entry $9800, 5, 15, 11
  entry $9800, 6, 18, 11
  entry $9800, 7, 21, 11
  entry $9800, 8, 24, 11
  entry $9800, 9, 24, 8
  entry $9800, 10, 27, 8
  entry $9800, 11, 30, 8
  entry $9800, 12, 33, 8
  entry $9800, 13, 33, 5
  entry $9800, 14, 36, 5
  entry $9800, 15, 39, 8
  entry $9800, 16, 42, 8
  entry $9800, 17, 42, 11
  entry $9800, 18, 45, 11
  entry $9800, 19, 48, 11
  entry $9800, 20, 51, 11
  entry $9800, 21, 54, 11
  entry $9800, 22, 54, 8
  entry $9800, 23, 57, 8
  entry $9800, 24, 60, 8
  entry $9800, 25, 3, 11
  entry $9800, 26, 3, 14
  entry $9800, 27, 3, 17
  entry $9800, 28, 6, 17
  entry $9800, 29, 9, 17
  entry $9800, 30, 15, 5
  entry $9800, 31, 15, 2
  entry $9800, 32, 18, 2
  entry $9800, 33, 21, 2
  entry $9800, 34, 24, 2
  entry $9800, 35, 27, 11
  entry $9800, 36, 30, 11
  entry $9800, 37, 33, 11
  entry $9800, 38, 36, 11
  entry $9800, 39, 36, 14
  entry $9800, 40, 48, 8
  entry $9800, 41, 48, 5
  entry $9800, 42, 48, 2
  entry $9800, 43, 51, 2
  entry $9800, 44, 54, 2
  entry $9800, 45, 45, 14
  entry $9800, 46, 45, 17
  entry $9800, 47, 48, 17
  entry $9800, 48, 51, 17
  entry $9800, 49, 54, 17
  db 0, 0, high($9800 + 32 * 60 + 17), low($9800 + 32 * 60 + 17)
  endm

; Per level 0-50: the picture's tiles, then the palettes of its rows.
map_cells:
  map_layout level_tiles_entry
map_cell_attributes:
  map_layout level_palettes_entry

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
