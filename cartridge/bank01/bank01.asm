; Bank 01.

  bank $01
  include "game_state_placeholder.asm"
