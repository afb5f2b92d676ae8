; Bank 4C.

  bank $4C
  include "level_tile_sets.asm"
  include "screen_tile_sets.asm"
