; Bank 0F.

  bank $0F
  include "level_object_maps.asm"
