; The test screen's data (SCAFFOLDING, with the screen): its tiles drawn from
; graphics/test_screen.tiles and graphics/test_screen_digits.tiles.

; Tiles 0-3F, two-plane: the field, the border and the face.
  org $79B0
test_screen_tiles:
  incbin "test_screen_tiles.bin"

; The map at 9800: a border row above and below 16 rows of the field.
test_screen_map:
  db 32, BORDER_TILE
  db 127, FIELD_TILE
  db 127, FIELD_TILE
  db 127, FIELD_TILE
  db 127, FIELD_TILE
  db 4, FIELD_TILE
  db 32, BORDER_TILE
  db 127, FIELD_TILE
  db 127, FIELD_TILE
  db 127, FIELD_TILE
  db 67, FIELD_TILE
  db 0

; BG palettes 0-3 (the field, the border's bricks, the counter and a spare
; grey), again as 4-7; each from light to dark.
test_screen_palette_set macro
  rgb 31, 30, 24
  rgb 26, 25, 18
  rgb 16, 15, 10
  rgb 6, 6, 4
  rgb 31, 26, 20
  rgb 28, 16, 10
  rgb 20, 8, 4
  rgb 8, 2, 2
  rgb 31, 30, 24
  rgb 20, 24, 31
  rgb 8, 12, 26
  rgb 2, 3, 12
  rgb 31, 31, 31
  rgb 21, 21, 21
  rgb 10, 10, 10
  rgb 0, 0, 0
  endm

test_screen_bg_palettes:
  test_screen_palette_set
  test_screen_palette_set

; OBJ palettes 0-3 (the face's yellow, then red, green and blue), again as 4-7;
; colour 0 is transparent.
test_screen_obj_palette_set macro
  rgb 31, 31, 31
  rgb 31, 31, 24
  rgb 31, 26, 4
  rgb 10, 5, 1
  rgb 31, 31, 31
  rgb 31, 20, 20
  rgb 26, 4, 4
  rgb 8, 0, 0
  rgb 31, 31, 31
  rgb 20, 31, 20
  rgb 4, 22, 4
  rgb 0, 8, 0
  rgb 31, 31, 31
  rgb 20, 24, 31
  rgb 4, 8, 28
  rgb 0, 0, 10
  endm

test_screen_obj_palettes:
  test_screen_obj_palette_set
  test_screen_obj_palette_set

; The sprite: frame 0, the face of four 8x8 sprites from the origin.
test_screen_sprite_frames:
  dw .face
.face:
  db 0, 0, FACE, 0
  db 0, 8, FACE + 1, 0
  db 8, 0, FACE + 2, 0
  db 8, 8, FACE + 3, 0
  db END_OF_FRAME

; Tiles A0-BF, the counter's tall digits AC-BF among them.
test_screen_digit_tiles:
  incbin "test_screen_digits.bin"
