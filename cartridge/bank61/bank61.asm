; Bank 61: the pause menu's window map on the monochrome model.

  bank $61
  include "pause_window_map.asm"
