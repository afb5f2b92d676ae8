; Palette data in the layout of palette memory: colour c of palette p at
; byte 8p + 2c, each a 15-bit colour word (red bits 0-4, green 5-9, blue
; 10-14). The colours are the stand-in's own.

; OBJ palettes 0-2 that go with every level palette set: the hundred pickup's,
; the pickups' and the defeat puff's, and the player's; palette 2 is also the
; OBJ palette 4 of the screens without a tile set of their own. Colour 0 is
; transparent.
  org $43E8
level_obj_palettes:
  rgb 31, 31, 31
  rgb 24, 31, 31
  rgb 8, 20, 31
  rgb 2, 4, 16
  rgb 31, 31, 31
  rgb 31, 31, 12
  rgb 30, 20, 2
  rgb 12, 6, 0
fixed_obj_palette:
  rgb 31, 31, 31
  rgb 31, 24, 18
  rgb 28, 6, 4
  rgb 3, 3, 12

; Eight palettes of white, then eight of black, read as BG or OBJ palettes.
  org $4430
white_palettes:
  dw $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF
  dw $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF
  dw $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF
  dw $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF
black_palettes:
  ds 64, 0

; The level palette sets, 64 bytes each: all eight BG palettes of set n at
; 4D06 + 64 * n; the levels use sets 0 to 8. Every palette goes from the set's
; sky to dark, the order of the colours in graphics/level_tiles*.tiles: the
; objects' browns (OBJ palette 3 is a copy of palette 0), the sky's, the
; ground's, stone, wood, gold, water and red bricks.
level_palette_set macro red, green, blue
  rgb red, green, blue
  rgb 30, 24, 14
  rgb 20, 12, 4
  rgb 8, 4, 1
  rgb red, green, blue
  rgb 31, 31, 31
  rgb 22, 26, 31
  rgb 10, 14, 24
  rgb red, green, blue
  rgb 16, 26, 8
  rgb 18, 10, 4
  rgb 7, 4, 1
  rgb red, green, blue
  rgb 26, 26, 24
  rgb 16, 16, 16
  rgb 6, 6, 8
  rgb red, green, blue
  rgb 28, 20, 10
  rgb 19, 11, 4
  rgb 8, 4, 1
  rgb red, green, blue
  rgb 31, 30, 10
  rgb 28, 18, 2
  rgb 10, 5, 0
  rgb red, green, blue
  rgb 20, 28, 31
  rgb 6, 14, 28
  rgb 2, 4, 14
  rgb red, green, blue
  rgb 31, 20, 18
  rgb 26, 6, 4
  rgb 10, 2, 2
  endm

; Sets 0-8, each with a sky of its own (level 0's is set 5).
  org $4D06
palette_sets:
  level_palette_set 20, 26, 31
  level_palette_set 24, 28, 31
  level_palette_set 31, 24, 16
  level_palette_set 16, 18, 28
  level_palette_set 22, 30, 26
  level_palette_set 19, 25, 31
  level_palette_set 28, 26, 31
  level_palette_set 31, 28, 20
  level_palette_set 18, 24, 28
