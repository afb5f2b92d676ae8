; Bank 3F.

  bank $3F
  include "screen_set_ups.asm"
  include "level_marks_maps.asm"
  include "screen_data.asm"
  include "game_state_0_backgrounds.asm"
