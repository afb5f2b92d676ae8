; Bank 11.

  bank $11
  include "screen_graphics_placeholder.asm"
