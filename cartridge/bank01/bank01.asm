; Bank 01.

  bank $01
  include "game_state_placeholder.asm"
  include "in_level_placeholders.asm"
  include "screen_loader_placeholders.asm"
