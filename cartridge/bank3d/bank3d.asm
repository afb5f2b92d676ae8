; Bank 3D.

  bank $3D
  include "object_set_tiles.asm"
