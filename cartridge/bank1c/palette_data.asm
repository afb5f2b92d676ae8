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
; ground's and stone's of the set's look (the three colours of GROUND and of
; STONE), wood, gold, water and red bricks.
look_palette_set macro red, green, blue, ground, stone
  rgb red, green, blue
  rgb 30, 24, 14
  rgb 20, 12, 4
  rgb 8, 4, 1
  rgb red, green, blue
  rgb 31, 31, 31
  rgb 22, 26, 31
  rgb 10, 14, 24
  rgb red, green, blue
  ground
  rgb red, green, blue
  stone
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

; A set in grass and grey stone.
level_palette_set macro red, green, blue
  look_palette_set red, green, blue, grass, grey_stone
  endm

; The looks' grounds and stones, light to dark.
grass macro
  rgb 16, 26, 8
  rgb 18, 10, 4
  rgb 7, 4, 1
  endm
grey_stone macro
  rgb 26, 26, 24
  rgb 16, 16, 16
  rgb 6, 6, 8
  endm
heather macro
  rgb 24, 12, 22
  rgb 12, 7, 4
  rgb 4, 2, 2
  endm
heather_at_dusk macro
  rgb 20, 10, 20
  rgb 10, 6, 4
  rgb 3, 2, 2
  endm
dark_stone macro
  rgb 18, 18, 20
  rgb 10, 10, 12
  rgb 3, 3, 4
  endm
cobbles macro
  rgb 26, 26, 24
  rgb 15, 15, 16
  rgb 5, 5, 7
  endm
warm_cobbles macro
  rgb 26, 24, 20
  rgb 16, 14, 12
  rgb 6, 5, 4
  endm
warm_stone macro
  rgb 24, 22, 18
  rgb 14, 12, 10
  rgb 5, 4, 3
  endm
sand macro
  rgb 31, 28, 16
  rgb 26, 19, 8
  rgb 12, 7, 2
  endm
sand_at_dusk macro
  rgb 28, 24, 14
  rgb 20, 14, 6
  rgb 8, 5, 2
  endm
sandstone macro
  rgb 30, 24, 14
  rgb 22, 15, 6
  rgb 9, 5, 2
  endm

; Sets 0-8, each with a sky of its own: level 0's set 5 and sets 1 and 4 in
; grass and grey stone, the road's in the looks of their levels (set 2 level
; 1's, 0 level 25's, 7 level 26's, 3 level 27's, 6 level 28's, 8 level 29's).
  org $4D06
palette_sets:
  look_palette_set 20, 26, 31, cobbles, warm_stone
  level_palette_set 24, 28, 31
  look_palette_set 31, 24, 16, heather, dark_stone
  look_palette_set 16, 18, 28, heather_at_dusk, dark_stone
  level_palette_set 22, 30, 26
  level_palette_set 19, 25, 31
  look_palette_set 28, 26, 31, warm_cobbles, grey_stone
  look_palette_set 31, 28, 20, sand, sandstone
  look_palette_set 24, 16, 20, sand_at_dusk, sandstone
