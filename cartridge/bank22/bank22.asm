; Bank 22.

  bank $22
  include "screen_placeholders.asm"
