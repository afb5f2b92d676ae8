; Bank 62.

  bank $62
  include "tile_map_placeholder.asm"
