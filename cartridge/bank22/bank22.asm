; Bank 22: the OBJ palette tables of the screens that change sprite colours.

  bank $22
  include "obj_palette_tables.asm"
