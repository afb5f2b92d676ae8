; Bank 25.

  bank $25
  include "state6_screen.asm"
  include "state6_sprite_records.asm"
  include "state6_picture.asm"
  include "xqv_border.asm"
