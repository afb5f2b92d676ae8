; Bank 55.

  bank $55
  include "counter_screen_graphics.asm"
  include "screen_placeholders.asm"
  include "counter_screen_tile_sets.asm"
