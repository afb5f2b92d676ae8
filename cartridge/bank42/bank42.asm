; Bank 42.

  bank $42
  include "map_screen_tiles.asm"
  include "screen_tile_set.asm"
