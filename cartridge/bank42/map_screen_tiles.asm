; SYNTHETIC: the level-selection map's tiles on the monochrome model, a
; two-plane run-length stream filling 8000-97FF (00:08DB), drawn from
; graphics/level_selection_map.tiles; the level-marks screen and game state
; 12's map load it too.

  org $4000
map_screen_tiles_monochrome:
  incbin "level_selection_map_monochrome.bin"
