; Bank 0B.

  bank $0B
  include "anim_tiles_placeholder.asm"
