; Bank 51.

  bank $51
  include "screen_graphics_placeholders.asm"
  include "full_tile_set_loader.asm"
