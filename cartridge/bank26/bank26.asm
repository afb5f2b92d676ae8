; Bank 26.

  bank $26
  include "scene_sprites.asm"
  include "progress_bits.asm"
  include "counter_return.asm"
  include "level_end_tiles.asm"
  include "level_picture.asm"
