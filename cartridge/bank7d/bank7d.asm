; Bank 7D.

  bank $7D
  include "object_set_tiles.asm"
