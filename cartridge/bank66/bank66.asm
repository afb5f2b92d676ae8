; Bank 66.

  bank $66
  include "level_tiles.asm"
  include "level_end_tiles.asm"
