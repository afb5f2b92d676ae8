; Bank 42.

  bank $42
  include "screen_tile_set.asm"
