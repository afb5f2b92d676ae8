; Bank 63.

  bank $63
  include "screen_graphics_data.asm"
