; Bank 04.

  bank $04
  include "player_frames.asm"
