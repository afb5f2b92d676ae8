; Bank 52.

  bank $52
  include "tile_map_dispatch.asm"
  include "tile_map_streams.asm"
