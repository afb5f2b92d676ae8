; Bank 25.

  bank $25
  include "screen_placeholder.asm"
