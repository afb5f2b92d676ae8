; The level-selection map's screen: its palettes, the loader of its two tile
; maps (rows 0-31 at 9800, rows 32-63 at 9C00, the second in one of two forms)
; and on the colour model their attribute maps, all decoded from this bank
; (w_load_bank = 2) with the LCD off.

; A BG palette of the map, its colours 0-3 as BGP D2 shows them: its dark
; colour, its light one, the grass (the same in every palette) and its
; darkest, each given as red, green and blue.
map_bg_palette macro dark_r, dark_g, dark_b, light_r, light_g, light_b, darkest_r, darkest_g, darkest_b
  rgb dark_r, dark_g, dark_b
  rgb light_r, light_g, light_b
  rgb 14, 24, 8
  rgb darkest_r, darkest_g, darkest_b
  endm

  org $4000
; The map's eight BG palettes, each colour 2 the grass, colours 1 and 0 the
; light and dark ones and 3 the darkest, as BGP D2 shows them on the
; monochrome model: 0-3 the levels' pictures (their plaques cream, blue, pink
; and green), 4 the ground, paths, trees and hills, 5 the water, 6 spare
; greens, 7 the stone of the castle, the gate and the scene marks.
map_bg_palettes:
  map_bg_palette 6, 12, 6, 31, 29, 20, 3, 4, 8
  map_bg_palette 6, 12, 6, 22, 28, 31, 3, 4, 8
  map_bg_palette 6, 12, 6, 31, 22, 24, 3, 4, 8
  map_bg_palette 6, 12, 6, 24, 31, 20, 3, 4, 8
  map_bg_palette 4, 12, 4, 30, 28, 20, 2, 4, 2
  map_bg_palette 6, 12, 26, 26, 30, 31, 1, 3, 10
  map_bg_palette 2, 10, 3, 20, 30, 12, 1, 4, 1
  map_bg_palette 12, 10, 14, 30, 30, 28, 4, 2, 6
; The eight OBJ palettes, colour 0 transparent, 1 white, 2 light and 3 black
; as OBP0 D0 shows them: 1 the cursor's, the flag's and the walkers' yellow, 3
; the mill's brown, 4 the figures' gold; the others spare.
map_obj_palettes:
  obj_palette 31, 31, 31, 20, 20, 20, 0, 0, 0
  obj_palette 31, 31, 31, 31, 24, 4, 8, 4, 0
  obj_palette 31, 31, 31, 20, 20, 31, 2, 2, 12
  obj_palette 31, 31, 31, 28, 16, 8, 8, 2, 0
  obj_palette 31, 31, 31, 31, 28, 10, 10, 6, 0
  obj_palette 31, 31, 31, 24, 31, 24, 2, 10, 2
  obj_palette 31, 31, 31, 31, 20, 24, 12, 2, 6
  obj_palette 31, 31, 31, 16, 28, 31, 0, 6, 14

; Rows 0-31 of the map, and on the colour model their attributes.
load_map_rows_0_to_31:
  ld a, 2
  ld (w_load_bank), a
  ld hl, map_tiles_0_to_31
  decode_screen_maps $9800, map_attributes_0_to_31
  ret

; Rows 32-63, in the form of w_progress_mode 2 or the other; their attributes
; are the same for both.
PROGRESS_MODE_OTHER_ROWS equ 2
load_map_rows_32_to_63:
  ld a, (w_progress_mode)
  cp PROGRESS_MODE_OTHER_ROWS
  jr z, .other_rows
  ld hl, map_tiles_32_to_63
  jr .decode
.other_rows:
  ld hl, map_tiles_32_to_63_other
.decode:
  ld a, 2
  ld (w_load_bank), a
  decode_screen_maps $9C00, map_attributes_32_to_63
  ret
