; Bank 22: screen placeholders, the OBJ palette tables of the screens that
; change sprite colours and the level entry screen.

  bank $22
  include "screen_placeholders.asm"
  include "obj_palette_tables.asm"
  include "level_entry_screen.asm"
  include "level_entry_placeholders.asm"
