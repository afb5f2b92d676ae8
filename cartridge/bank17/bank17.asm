; Bank 17.

  bank $17
  include "xqv_palette_packets.asm"
  include "xqv_palette_store.asm"
