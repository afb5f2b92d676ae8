; Bank 05.

  bank $05
  include "player_placeholders.asm"
