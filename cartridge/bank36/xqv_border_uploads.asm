; Borders 4, 6 and 7 as the scene screens' border change uploads them (the
; same code as bank 37's), and their data: border 6 (checks on blue), border 4
; (chevrons on violet) and border 7 (stars on night blue).
  xqv_border_trio_code upload_scene_border_4, upload_scene_border_6, upload_scene_border_7, xqv_bank_36_upper_tiles_packet, xqv_bank_36_map_packet

  org $407D
  xqv_border_map_block XQV_TILE_UPPER_FILL, XQV_TILE_CORNER, XQV_TILE_TOP, XQV_TILE_SIDE, 6, 12, 28
  xqv_upper_tiles 1, 2, %11110000, %11110000, %11110000, %11110000, %00001111, %00001111, %00001111, %00001111
  xqv_border_map_block XQV_TILE_UPPER_FILL, XQV_TILE_CORNER, XQV_TILE_TOP, XQV_TILE_SIDE, 20, 8, 26
  xqv_upper_tiles 1, 2, %11000011, %01100110, %00111100, %00011000, %11000011, %01100110, %00111100, %00011000
  xqv_border_map_block XQV_TILE_UPPER_FILL, XQV_TILE_CORNER, XQV_TILE_TOP, XQV_TILE_SIDE, 4, 4, 16
  xqv_upper_tiles 2, 3, %00010000, %00010000, %00111000, %11111110, %00111000, %01101100, %01000100, %00000000
