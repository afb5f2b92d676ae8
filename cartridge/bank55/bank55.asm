; Bank 55.

  bank $55
  include "counter_screen_graphics.asm"
  include "level_marks_window.asm"
  include "counter_screen_tile_sets.asm"
