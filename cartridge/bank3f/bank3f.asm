; Bank 3F.

  bank $3F
  include "screen_set_ups.asm"
  include "screen_data.asm"
  include "game_state_0_backgrounds.asm"
