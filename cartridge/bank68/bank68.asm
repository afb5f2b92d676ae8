; Bank 68: data of the monochrome model.

  bank $68
  include "play_screen_tiles.asm"
  include "play_screen_map.asm"
