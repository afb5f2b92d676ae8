; Bank 09.

  bank $09
  include "scene_screens_placeholder.asm"
