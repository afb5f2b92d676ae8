; Bank 7D.

  bank $7D
  include "object_set_tiles.asm"
  include "screen_tile_sets.asm"
