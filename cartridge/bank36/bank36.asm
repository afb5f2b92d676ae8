; Bank 36.

  bank $36
  include "xqv_border_uploads.asm"
