; Bank 15.

  bank $15
  include "counter_screen_tiles.asm"
  include "counter_screen_tile_sets.asm"
