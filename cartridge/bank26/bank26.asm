; Bank 26.

  bank $26
  include "sprite_placeholder.asm"
