; Bank 08.

  bank $08
  include "object_update_placeholder.asm"
