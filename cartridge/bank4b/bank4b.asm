; Bank 4B.

  bank $4B
  include "animated_tiles.asm"
  include "animated_tile_pages.asm"
