; Bank 62: the level entry screen's tile map on the monochrome model.

  bank $62
  include "entry_screen_map.asm"
