; Bank 3F.

  bank $3F
  include "screen_placeholders.asm"
  include "game_state_0_backgrounds.asm"
