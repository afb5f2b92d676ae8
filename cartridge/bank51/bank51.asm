; Bank 51.

  bank $51
  include "screen_graphics_placeholders.asm"
