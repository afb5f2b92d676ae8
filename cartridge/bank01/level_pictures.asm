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

; Per level 0-49: the picture's top-left and bottom-left tiles (each with its
; successor to its right), then its top-left cell in the map at 9C00.
level_picture macro level, row, column
  db $20 * (((level) + 1) / 8) + 2 * (((level) + 1) % 8)
  db $20 * (((level) + 1) / 8) + 2 * (((level) + 1) % 8) + $10
  db high($9C00 + 32 * (row) + (column)), low($9C00 + 32 * (row) + (column))
  endm

; Levels 0 and 1 in row 2, the others eight a row in rows 4-14.
level_pictures:
  level_picture 0, 2, 2
  level_picture 1, 2, 16
  level_picture 2, 4, 2
  level_picture 3, 4, 4
  level_picture 4, 4, 6
  level_picture 5, 4, 8
  level_picture 6, 4, 10
  level_picture 7, 4, 12
  level_picture 8, 4, 14
  level_picture 9, 4, 16
  level_picture 10, 6, 2
  level_picture 11, 6, 4
  level_picture 12, 6, 6
  level_picture 13, 6, 8
  level_picture 14, 6, 10
  level_picture 15, 6, 12
  level_picture 16, 6, 14
  level_picture 17, 6, 16
  level_picture 18, 8, 2
  level_picture 19, 8, 4
  level_picture 20, 8, 6
  level_picture 21, 8, 8
  level_picture 22, 8, 10
  level_picture 23, 8, 12
  level_picture 24, 8, 14
  level_picture 25, 8, 16
  level_picture 26, 10, 2
  level_picture 27, 10, 4
  level_picture 28, 10, 6
  level_picture 29, 10, 8
  level_picture 30, 10, 10
  level_picture 31, 10, 12
  level_picture 32, 10, 14
  level_picture 33, 10, 16
  level_picture 34, 12, 2
  level_picture 35, 12, 4
  level_picture 36, 12, 6
  level_picture 37, 12, 8
  level_picture 38, 12, 10
  level_picture 39, 12, 12
  level_picture 40, 12, 14
  level_picture 41, 12, 16
  level_picture 42, 14, 2
  level_picture 43, 14, 4
  level_picture 44, 14, 6
  level_picture 45, 14, 8
  level_picture 46, 14, 10
  level_picture 47, 14, 12
  level_picture 48, 14, 14
  level_picture 49, 14, 16

; Per level 0-49: the palette of the picture's top row, of its bottom row, and
; its cell. Stand-in data: palettes 0-3 in turn.
picture_attributes macro level, row, column
  db (level) % 4, (level) % 4
  db high($9C00 + 32 * (row) + (column)), low($9C00 + 32 * (row) + (column))
  endm

level_picture_attributes:
  picture_attributes 0, 2, 2
  picture_attributes 1, 2, 16
  picture_attributes 2, 4, 2
  picture_attributes 3, 4, 4
  picture_attributes 4, 4, 6
  picture_attributes 5, 4, 8
  picture_attributes 6, 4, 10
  picture_attributes 7, 4, 12
  picture_attributes 8, 4, 14
  picture_attributes 9, 4, 16
  picture_attributes 10, 6, 2
  picture_attributes 11, 6, 4
  picture_attributes 12, 6, 6
  picture_attributes 13, 6, 8
  picture_attributes 14, 6, 10
  picture_attributes 15, 6, 12
  picture_attributes 16, 6, 14
  picture_attributes 17, 6, 16
  picture_attributes 18, 8, 2
  picture_attributes 19, 8, 4
  picture_attributes 20, 8, 6
  picture_attributes 21, 8, 8
  picture_attributes 22, 8, 10
  picture_attributes 23, 8, 12
  picture_attributes 24, 8, 14
  picture_attributes 25, 8, 16
  picture_attributes 26, 10, 2
  picture_attributes 27, 10, 4
  picture_attributes 28, 10, 6
  picture_attributes 29, 10, 8
  picture_attributes 30, 10, 10
  picture_attributes 31, 10, 12
  picture_attributes 32, 10, 14
  picture_attributes 33, 10, 16
  picture_attributes 34, 12, 2
  picture_attributes 35, 12, 4
  picture_attributes 36, 12, 6
  picture_attributes 37, 12, 8
  picture_attributes 38, 12, 10
  picture_attributes 39, 12, 12
  picture_attributes 40, 12, 14
  picture_attributes 41, 12, 16
  picture_attributes 42, 14, 2
  picture_attributes 43, 14, 4
  picture_attributes 44, 14, 6
  picture_attributes 45, 14, 8
  picture_attributes 46, 14, 10
  picture_attributes 47, 14, 12
  picture_attributes 48, 14, 14
  picture_attributes 49, 14, 16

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
