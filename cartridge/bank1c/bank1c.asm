; Bank 1C: the colour model's palette data and attribute maps.

  bank $1C
  include "palette_data.asm"
  include "level_end_palettes.asm"
  include "screen_palette_sets.asm"
  include "menu_screen_attributes.asm"
