; SYNTHETIC data of game state 6's screen in bank 25: the sprite frames, and
; the colour model's picture (tiles, tile map, attribute map, palettes).
; Bank 25 is zero from 5CB8 to 677F.

; The trophy at its origin: the star on top (none in frame 3), the cup, the
; stem and the foot in bands of four 8x16 sprites, and the base of three.
state6_trophy macro
  db -48, -16, state6_trophy_cup, 0
  db -48, -8, state6_trophy_cup + 2, 0
  db -48, 0, state6_trophy_cup + 4, 0
  db -48, 8, state6_trophy_cup + 6, 0
  db -32, -16, state6_trophy_stem, 0
  db -32, -8, state6_trophy_stem + 2, 0
  db -32, 0, state6_trophy_stem + 4, 0
  db -32, 8, state6_trophy_stem + 6, 0
  db -16, -16, state6_trophy_foot, 0
  db -16, -8, state6_trophy_foot + 2, 0
  db -16, 0, state6_trophy_foot + 4, 0
  db -16, 8, state6_trophy_foot + 6, 0
  db -8, -12, state6_trophy_base, 0
  db -8, -4, state6_trophy_base + 2, 0
  db -8, 4, state6_trophy_base + 4, 0
  endm

state6_bird macro image
  db 0, 0, image, 0
  db 0, 8, image + 2, 0
  db END_OF_FRAME
  endm

state6_night_palette macro
  rgb 2, 3, 10
  rgb 31, 30, 20
  rgb 18, 20, 26
  rgb 0, 0, 0
  endm

state6_gold_palette macro
  rgb 0, 0, 0
  rgb 31, 31, 24
  rgb 31, 24, 4
  rgb 12, 6, 0
  endm

  org $4553
state6_sprite_frames:
  dw .trophy, .trophy_glint, .trophy_flash, .trophy_dark
  dw .bird_0, .bird_1, .bird_2, .bird_3, .bird_4, .bird_5, .bird_6, .bird_7, .bird_8, .bird_9, .bird_10
  dw .bird_leaving, .spark_big, .spark_small, .word
.trophy:
  db -64, -4, state6_star_dim, 0
  state6_trophy
  db END_OF_FRAME
.trophy_glint:
  db -64, -4, state6_star_bright, 0
  state6_trophy
  db END_OF_FRAME
.trophy_flash:
  db -64, -4, state6_star_flash, 0
  state6_trophy
  db END_OF_FRAME
.trophy_dark:
  state6_trophy
  db END_OF_FRAME
; The birds beat their wings as they cross; the last sweep phase leaves one
; column at the right edge.
.bird_0:
  state6_bird state6_bird_up
.bird_1:
  state6_bird state6_bird_down
.bird_2:
  state6_bird state6_bird_up
.bird_3:
  state6_bird state6_bird_down
.bird_4:
  state6_bird state6_bird_up
.bird_5:
  state6_bird state6_bird_down
.bird_6:
  state6_bird state6_bird_up
.bird_7:
  state6_bird state6_bird_down
.bird_8:
  state6_bird state6_bird_up
.bird_9:
  state6_bird state6_bird_down
.bird_10:
  state6_bird state6_bird_up
.bird_leaving:
  db 0, 0, state6_bird_down, 0
  db END_OF_FRAME
.spark_big:
  db 0, 0, state6_spark_big, 0
  db END_OF_FRAME
.spark_small:
  db 0, 0, state6_spark_small, 0
  db END_OF_FRAME
; BRAVO! under the trophy.
.word:
  db 0, -18, state6_word_bravo, 0
  db 0, -10, state6_word_bravo + 2, 0
  db 0, -2, state6_word_bravo + 4, 0
  db 0, 6, state6_word_bravo + 6, 0
  db 0, 14, state6_word_bravo + 8, 0
  db 0, 22, state6_word_bravo + 10, 0
  db END_OF_FRAME

; The sheet of graphics/state6_picture.tiles for 8000-97FF, one plain stream.
  org $4714
state6_tiles:
  incbin "state6_tiles_colour.bin"

; The tile map: a night sky with stars and clouds, ALL DONE in row 4, grass
; in row 15 and earth below.
state6_tile_map:
  db 4, $80, 5, $80, $80 + 1, $81, 3, $80, 3, $80, 3, $80, 3, $80, 3, $80, 3, $80, 3, $80
  db 4, $80, $80 + 1, $81, 4, $80, 4, $80, 4, $80, 4, $80, 4, $80, 4, $80, 4, $80, 5, $80
  db $80 + 1, $8A, $80 + 1, $8B, 4, $80, 4, $80, $80 + 1, $81, 3, $80, 3, $80, 3, $80, 4, $80
  db 3, $80, 4, $80, 3, $80, 4, $80, $80 + 1, $81, 3, $80, 3, $80, 3, $80, 4, $80, 3, $80
  db 3, $80, 3, $80, 4, $80, $80 + 8, $84, $85, $85, $80, $86, $87, $88, $89, 3, $80, 3, $80
  db 3, $80, 3, $80, 3, $80, 3, $80, 3, $80, 4, $80, 3, $80, 3, $80, 3, $80, 4, $80, 3, $80
  db 3, $80, 3, $80, 4, $80, $80 + 1, $81, 6, $80, 6, $80, 6, $80, 6, $80, 6, $80, 6, $80
  db 6, $80, 6, $80, $80 + 1, $81, 6, $80, 6, $80, 6, $80, 6, $80, 6, $80, 6, $80, 6, $80
  db 3, $80, 4, $80, $80 + 1, $81, 4, $80, 5, $80, 5, $80, 5, $80, 5, $80, 5, $80, 5, $80
  db 5, $80, $80 + 2, $8A, $8B, 4, $80, 4, $80, 4, $80, 5, $80, 4, $80, 4, $80, 4, $80
  db 5, $80, $80 + 1, $81, 6, $80, 6, $80, 6, $80, 6, $80, $80 + 1, $81, 6, $80, 6, $80
  db 6, $80, 6, $80, $80 + 1, $81, 6, $80, 6, $80, $80 + 2, $8A, $8B, 5, $80, 6, $80, 6, $80
  db 6, $80, 6, $80, 6, $80, 6, $80, 6, $80, 4, $82, 4, $82, 4, $82, 4, $82, 4, $82, 4, $82
  db 4, $82, 4, $82, 3, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83
  db 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83
  db 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83
  db 4, $83, 3, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83
  db 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83
  db 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83
  db 3, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83
  db 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83
  db 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 3, $83
  db 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83
  db 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83
  db 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 4, $83, 0


; The attributes: the sky in BG palette 0, the ground (rows 15-31) in 1.
state6_attribute_map:
  db 15, $00, 8, $00, 8, $00, 15, $00, 8, $00, 8, $00, 15, $00, 8, $00, 8, $00, 15, $00
  db 8, $00, 8, $00, $80 + 3, $00, $00, $00, 15, $00, 8, $00, 8, $00, 8, $00, 8, $00, 8, $00
  db 8, $00, 8, $00, 8, $00, 8, $00, 8, $00, 8, $00, 8, $00, 8, $00, 8, $00, 15, $00, 8, $00
  db 8, $00, 8, $00, 8, $00, 8, $00, 8, $00, 8, $00, 8, $00, 8, $00, 8, $00, 8, $00, 8, $00
  db 8, $00, 8, $00, 12, $00, 12, $00, 12, $00, 13, $00, 12, $00, 13, $00, 12, $00, 13, $00
  db 15, $01, 8, $01, 8, $01, 8, $01, 8, $01, 8, $01, 8, $01, 8, $01, 8, $01, 8, $01, 8, $01
  db 8, $01, 8, $01, 8, $01, 8, $01, 15, $01, 8, $01, 8, $01, 8, $01, 8, $01, 8, $01, 8, $01
  db 8, $01, 8, $01, 8, $01, 8, $01, 16, $01, 16, $01, 15, $01, 16, $01, 16, $01, 16, $01
  db 16, $01, 16, $01, 16, $01, 16, $01, 15, $01, 16, $01, 16, $01, 16, $01, 16, $01, 16, $01
  db 16, $01, 16, $01, 9, $01, 9, $01, 9, $01, 9, $01, 0


; BG palettes: 0 the night sky and its letters, 1 the ground, 2-7 as 0.
state6_bg_palettes:
  state6_night_palette
  rgb 2, 3, 10
  rgb 20, 31, 12
  rgb 8, 22, 6
  rgb 10, 6, 2
  state6_night_palette
  state6_night_palette
  state6_night_palette
  state6_night_palette
  state6_night_palette
  state6_night_palette

; OBJ palettes: 0 the trophy's gold, 1 the sparkles, 2 and 4 the birds, 3 the
; word, 5-7 as 0.
state6_obj_palettes:
  state6_gold_palette
  rgb 0, 0, 0
  rgb 31, 31, 31
  rgb 31, 31, 0
  rgb 31, 16, 0
  rgb 0, 0, 0
  rgb 31, 31, 31
  rgb 20, 20, 20
  rgb 4, 4, 4
  rgb 0, 0, 0
  rgb 31, 31, 31
  rgb 31, 8, 8
  rgb 16, 0, 0
  rgb 0, 0, 0
  rgb 31, 31, 31
  rgb 12, 20, 31
  rgb 2, 4, 16
  state6_gold_palette
  state6_gold_palette
  state6_gold_palette
