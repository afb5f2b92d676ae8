; The picture grid of the level-marks screen, drawn with the LCD off: each
; level whose bit is set in w_level_bits1 gets its 16 x 16 picture at its cell
; of the window map at 9C00, and the marker record (the third scene sprite)
; stands on the cell of w_level.

  org $74D3
draw_level_pictures:
  walk_level_bits w_level_bits1, draw_level_picture

; The picture of level B; keeps HL, B and C. No entry's rows cross a page.
draw_level_picture:
  draw_level_cells level_pictures, level_picture_attributes, next_row_in_page

; Entries of the level tables of the grid and of the map, whose levels share
; their pictures: the picture's top-left and bottom-left tiles (each with its
; successor to its right), or the palette of its top row and of its bottom
; row (stand-in data: palettes 0-3 in turn), then the top-left cell at ROW,
; COLUMN of the BG map at MAP, high byte first.
level_tiles_entry macro map, level, row, column
  db $20 * (((level) + 1) / 8) + 2 * (((level) + 1) % 8)
  db $20 * (((level) + 1) / 8) + 2 * (((level) + 1) % 8) + $10
  db high((map) + 32 * (row) + (column)), low((map) + 32 * (row) + (column))
  endm
level_palettes_entry macro map, level, row, column
  db (level) % 4, (level) % 4
  db high((map) + 32 * (row) + (column)), low((map) + 32 * (row) + (column))
  endm

; Levels 0 and 1 in row 2 at columns 2 and 16 of the window map, the others
; eight a row in rows 4-14 at columns 2-16: ENTRY for each level in turn.
picture_grid macro entry
  entry $9C00, 0, 2, 2
  entry $9C00, 1, 2, 16
  entry $9C00, 2, 4, 2
  entry $9C00, 3, 4, 4
  entry $9C00, 4, 4, 6
  entry $9C00, 5, 4, 8
  entry $9C00, 6, 4, 10
  entry $9C00, 7, 4, 12
  entry $9C00, 8, 4, 14
  entry $9C00, 9, 4, 16
  entry $9C00, 10, 6, 2
  entry $9C00, 11, 6, 4
  entry $9C00, 12, 6, 6
  entry $9C00, 13, 6, 8
  entry $9C00, 14, 6, 10
  entry $9C00, 15, 6, 12
  entry $9C00, 16, 6, 14
  entry $9C00, 17, 6, 16
  entry $9C00, 18, 8, 2
  entry $9C00, 19, 8, 4
  entry $9C00, 20, 8, 6
  entry $9C00, 21, 8, 8
  entry $9C00, 22, 8, 10
  entry $9C00, 23, 8, 12
  entry $9C00, 24, 8, 14
  entry $9C00, 25, 8, 16
  entry $9C00, 26, 10, 2
  entry $9C00, 27, 10, 4
  entry $9C00, 28, 10, 6
  entry $9C00, 29, 10, 8
  entry $9C00, 30, 10, 10
  entry $9C00, 31, 10, 12
  entry $9C00, 32, 10, 14
  entry $9C00, 33, 10, 16
  entry $9C00, 34, 12, 2
  entry $9C00, 35, 12, 4
  entry $9C00, 36, 12, 6
  entry $9C00, 37, 12, 8
  entry $9C00, 38, 12, 10
  entry $9C00, 39, 12, 12
  entry $9C00, 40, 12, 14
  entry $9C00, 41, 12, 16
  entry $9C00, 42, 14, 2
  entry $9C00, 43, 14, 4
  entry $9C00, 44, 14, 6
  entry $9C00, 45, 14, 8
  entry $9C00, 46, 14, 10
  entry $9C00, 47, 14, 12
  entry $9C00, 48, 14, 14
  entry $9C00, 49, 14, 16
  endm

level_pictures:
  picture_grid level_tiles_entry
level_picture_attributes:
  picture_grid level_palettes_entry

; The marker record on the cell of w_level: 0, Y, 0, X, frame 0x0B, 0, 0, 0.
; Returns D = Y, E = X.
MARKER_FRAME equ $0B
place_level_marker:
  ld a, (w_level)
  add a
  add a
  ld e, a
  ld d, 0
  ld hl, level_pictures
  add hl, de
  inc hl
  inc hl
  ld a, (hl+)
  ld d, a
  ld e, (hl)
  call map_cell_to_sprite
  ld hl, w_scene_sprites + 16
  xor a
  ld (hl+), a
  ld a, d
  ld (hl+), a
  xor a
  ld (hl+), a
  ld a, e
  ld (hl+), a
  ld a, MARKER_FRAME
  ld (hl+), a
  xor a
  ld (hl+), a
  ld (hl+), a
  ld (hl), a
  ret

; The sprite position of the BG map cell DE: D = Y (8 x row + 16 in the map at
; 9800, 8 x row + 17 in rows 2-14 of the map at 9C00, whose base bit the
; rotation carries into bit 0), E = 8 x column + 8; C = the address's low
; byte, B = 0.
map_cell_to_sprite:
  ld c, e
  ld b, 4
.shift:
  srl d
  rr e
  dec b
  jr nz, .shift
  ld a, e
  sub $84
  and $FE
  rlca
  rlca
  add $20
  ld d, a
  ld a, c
  and $1F
  add a
  add a
  add a
  add 8
  ld e, a
  ret
