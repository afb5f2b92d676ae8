; Bank 23.

  bank $23
  include "screen_graphics_data.asm"
