; SYNTHETIC: the level-end screen's tiles on the monochrome model, a plain
; run-length stream of 4096 bytes decoded from 8800 (00:2BCC), drawn from
; graphics/level_end.tiles in the shades that BGP D2 shows.

  org $5800
level_end_tiles_monochrome:
  incbin "level_end_monochrome.bin"
