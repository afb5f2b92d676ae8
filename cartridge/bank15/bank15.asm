; Bank 15.

  bank $15
  include "family_3_screen_placeholder.asm"
