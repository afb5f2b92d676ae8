; Bank 17.

  bank $17
  include "xqv_palette_packets.asm"
