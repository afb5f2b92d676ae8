; Bank 17.

  bank $17
  include "xqv_packets_placeholder.asm"
