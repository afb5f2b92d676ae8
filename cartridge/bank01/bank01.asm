; Bank 01.

  bank $01
  include "level_bits.inc"
  include "game_state_placeholder.asm"
  include "in_level_placeholders.asm"
  include "attribute_strips.asm"
  include "screen_maps.asm"
  include "screen_loaders.asm"
  include "level_pictures.asm"
  include "map_marks.asm"
