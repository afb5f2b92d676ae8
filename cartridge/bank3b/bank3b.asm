; Bank 3B.

  bank $3B
  include "screen_tile_sets.asm"
