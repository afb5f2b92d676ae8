; Bank 13.

  bank $13
  include "counter_screens_placeholder.asm"
