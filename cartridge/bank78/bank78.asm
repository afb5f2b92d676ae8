; Bank 78.

  bank $78
  include "object_set_tiles.asm"
