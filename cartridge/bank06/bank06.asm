; Bank 06.

  bank $06
  include "level_blocks.asm"
