; Bank 52.

  bank $52
  include "screen_maps_placeholder.asm"
