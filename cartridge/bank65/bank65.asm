; Bank 65.

  bank $65
  include "state6_picture_monochrome.asm"
