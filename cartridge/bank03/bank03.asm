; Bank 03.

  bank $03
  include "screen_tile_sets.asm"
