; Borders 0 and 2 as the scene screens' border change uploads them: upper
; tiles and map only, the shared lower tiles staying as the start-up sent them.
  org $403C
upload_scene_border_0:
  xqv_border_upload xqv_border_0_upper_tiles, xqv_upper_tiles_packet, xqv_border_0_map, xqv_map_packet
upload_scene_border_2:
  xqv_border_upload xqv_border_2_upper_tiles, xqv_upper_tiles_packet, xqv_border_2_map, xqv_map_packet

; The transfer packets of bank 35: lower tiles ($00-$7F), upper tiles
; ($80-$FF), map.
xqv_lower_tiles_packet:
  xqv_single_packet $13, 0
xqv_upper_tiles_packet:
  xqv_single_packet $13, 1
xqv_map_packet:
  xqv_single_packet $14, 0
