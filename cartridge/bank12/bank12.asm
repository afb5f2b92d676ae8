; Bank 12.

  bank $12
  include "screen_maps_placeholder.asm"
