; SYNTHETIC: the level-selection map's tiles on the colour model, a plain
; run-length stream filling 8000-97FF (00:2BCC), drawn from
; graphics/level_selection_map.tiles; the level-marks screen and game state
; 12's map load it too.

  org $4370
map_screen_tiles:
  incbin "level_selection_map_colour.bin"
