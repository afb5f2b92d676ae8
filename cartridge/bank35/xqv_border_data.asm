; The border data of bank 35, back to back: the lower tiles shared by borders
; 0-7 (a stone wall with a riveted frame), border 0 (diamonds on red) and
; border 2 (diagonal stripes on green). Each transfer sends 0x1000 bytes from
; its block's start, so the following block travels with it.
  org $40AA
xqv_shared_lower_tiles:
  ds 32, 0                    ; XQV_TILE_CLEAR
  xqv_pattern_tile 1, 2, %11111111, %10000000, %10000000, %10000000, %11111111, %00001000, %00001000, %00001000
  xqv_pattern_tile 1, 3, %11111111, %10000001, %10000001, %10011001, %10011001, %10000001, %10000001, %11111111
  xqv_pattern_tile 1, 3, %11111111, %11111111, %00000000, %00000000, %00000000, %00000000, %11111111, %11111111
  xqv_pattern_tile 1, 3, %11000011, %11000011, %11000011, %11000011, %11000011, %11000011, %11000011, %11000011
  ds 123 * 32, 0

xqv_border_0_upper_tiles:
  xqv_upper_tiles 2, 1, %00011000, %00111100, %01111110, %11111111, %01111110, %00111100, %00011000, %00000000
xqv_border_0_map:
  xqv_border_map_block XQV_TILE_UPPER_FILL, XQV_TILE_CORNER, XQV_TILE_TOP, XQV_TILE_SIDE, 28, 6, 6
xqv_border_2_map:
  xqv_border_map_block XQV_TILE_UPPER_FILL, XQV_TILE_CORNER, XQV_TILE_TOP, XQV_TILE_SIDE, 6, 24, 8
xqv_border_2_upper_tiles:
  xqv_upper_tiles 1, 3, %10001000, %01000100, %00100010, %00010001, %10001000, %01000100, %00100010, %00010001
