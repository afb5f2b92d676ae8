; Bank 05.

  bank $05
  include "player_placeholders.asm"
  include "player_routine_placeholders.asm"
