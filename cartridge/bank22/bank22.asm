; Bank 22: screen placeholders and the OBJ palette tables of the screens that
; change sprite colours.

  bank $22
  include "screen_placeholders.asm"
  include "obj_palette_tables.asm"
