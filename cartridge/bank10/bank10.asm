; Bank 10.

  bank $10
  include "object_set_tiles.asm"
  include "screen_tile_sets.asm"
