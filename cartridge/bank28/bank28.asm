; Bank 28.

  bank $28
  include "game_state_16_placeholder.asm"
