; Bank 37.

  bank $37
  include "xqv_border_uploads.asm"
