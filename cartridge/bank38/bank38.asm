; Bank 38.

  bank $38
  include "object_set_tiles.asm"
