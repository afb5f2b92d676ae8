; Bank 40.

  bank $40
  include "screen_placeholder.asm"
