; Bank 0C.

  bank $0C
  include "level_tile_sets.asm"
  include "screen_tile_sets.asm"
