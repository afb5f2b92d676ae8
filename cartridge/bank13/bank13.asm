; Bank 13.

  bank $13
  include "counter_screens_placeholder.asm"
  include "counter_screens_scaffold.asm"
