; Bank 4B.

  bank $4B
  include "anim_tiles_placeholder.asm"
  include "animated_tile_pages.asm"
