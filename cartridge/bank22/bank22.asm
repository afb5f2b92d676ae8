; Bank 22.

  bank $22
  include "card_scaffold.asm"
