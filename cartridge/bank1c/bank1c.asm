; Bank 1C: the colour model's palette data.

  bank $1C
  include "palette_data.asm"
