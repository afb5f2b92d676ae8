; The Super Quorvel border of game state 16's play screen, sent by 00:3343: its
; own lower tiles (a stage curtain with a fringed frame; it replaces the tiles
; that borders 0-7 share) and its map, which names only those tiles. The
; map's transfer runs past the bank's end.
  org $6780
xqv_border_25_tiles:
  ds 32, 0                    ; XQV_TILE_CLEAR
  xqv_pattern_tile 3, 2, %01110111, %01110111, %01110111, %01110111, %01110111, %01110111, %01110111, %01110111
  xqv_pattern_tile 3, 1, %00000000, %01111110, %01111110, %01100110, %01100110, %01111110, %01111110, %00000000
  xqv_pattern_tile 3, 1, %11111111, %11111111, %11111111, %00000000, %11111111, %10101010, %10101010, %00000000
  xqv_pattern_tile 3, 1, %00010000, %00100000, %00010000, %00100000, %00010000, %00100000, %00010000, %00100000
  ds 123 * 32, 0
xqv_border_25_map:
  xqv_border_map_block XQV_TILE_FILL, XQV_TILE_CORNER, XQV_TILE_TOP, XQV_TILE_SIDE, 24, 2, 6
