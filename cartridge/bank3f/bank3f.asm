; Bank 3F.

  bank $3F
  include "screen_placeholders.asm"
