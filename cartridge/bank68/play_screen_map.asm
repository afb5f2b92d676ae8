; SYNTHETIC: the monochrome model's map of the copy-the-moves game's play
; screen, the colour model's (28:7002) stream (bank28/play_screen_map.inc).
  org $4C21
play_screen_tile_map_monochrome:
  play_screen_map_stream
