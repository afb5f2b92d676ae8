; Bank 51.

  bank $51
  include "screen_graphics_loader.asm"
  include "screen_tile_sets.asm"
  include "full_tile_set_loader.asm"
