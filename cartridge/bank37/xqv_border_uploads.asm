; Borders 1, 3 and 5 as the scene screens' border change uploads them (the
; same code as bank 36's), and their data: border 3 (dots on orange), border 1
; (crosses on teal) and border 5 (lines on brown).
  xqv_border_trio_code upload_scene_border_1, upload_scene_border_3, upload_scene_border_5, xqv_bank_37_upper_tiles_packet, xqv_bank_37_map_packet

  org $407D
  xqv_border_map_block XQV_TILE_UPPER_FILL, XQV_TILE_CORNER, XQV_TILE_TOP, XQV_TILE_SIDE, 30, 16, 4
  xqv_upper_tiles 2, 3, %00000000, %01100110, %01100110, %00000000, %00000000, %01100110, %01100110, %00000000
  xqv_border_map_block XQV_TILE_UPPER_FILL, XQV_TILE_CORNER, XQV_TILE_TOP, XQV_TILE_SIDE, 4, 22, 20
  xqv_upper_tiles 2, 1, %00011000, %00011000, %00011000, %11111111, %11111111, %00011000, %00011000, %00011000
  xqv_border_map_block XQV_TILE_UPPER_FILL, XQV_TILE_CORNER, XQV_TILE_TOP, XQV_TILE_SIDE, 18, 10, 4
  xqv_upper_tiles 1, 3, %11111111, %00000000, %00000000, %00000000, %11111111, %00000000, %00000000, %00000000
