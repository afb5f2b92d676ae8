; Bank 35.

  bank $35
  include "xqv_start_up_border.asm"
  include "xqv_border_uploads.asm"
  include "xqv_border_data.asm"
