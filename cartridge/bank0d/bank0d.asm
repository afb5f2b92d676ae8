; Bank 0D.

  bank $0D
  include "level_block_maps.asm"
