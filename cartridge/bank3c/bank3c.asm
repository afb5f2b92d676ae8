; Bank 3C.

  bank $3C
  include "level_block_attributes.asm"
