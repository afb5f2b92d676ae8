; PLACEHOLDER of the loader of the level's tile sets and block table
; (A = the tile-set number): loads nothing.

  org $4377
load_level_tile_set:
  ret

; The level start: the level header and the loaders of its data.
  org $4079
  ret
