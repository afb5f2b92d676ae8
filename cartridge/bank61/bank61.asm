; Bank 61.

  bank $61
  include "tile_map_placeholder.asm"
