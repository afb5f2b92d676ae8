; Bank 43.

  bank $43
  include "screen_tile_sets.asm"
