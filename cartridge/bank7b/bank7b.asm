; Bank 7B.

  bank $7B
  include "screen_tile_sets.asm"
