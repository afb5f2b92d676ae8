; Bank 3D.

  bank $3D
  include "object_set_tiles.asm"
  include "screen_tile_sets.asm"
