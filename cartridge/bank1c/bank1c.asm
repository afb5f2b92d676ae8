; Bank 1C, palette data.

  bank $1C
  include "level_end_palettes.asm"
