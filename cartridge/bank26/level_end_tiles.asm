; SYNTHETIC: the level-end screen's tiles on the colour model, a plain
; run-length stream of 4096 bytes decoded from 8800 (00:2BCC), drawn from
; graphics/level_end.tiles.

  org $4146
level_end_tiles_colour:
  incbin "level_end_colour.bin"
