; Bank 50.

  bank $50
  include "object_set_tiles.asm"
  include "screen_tile_sets.asm"
