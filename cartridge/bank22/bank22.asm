; Bank 22: screen placeholders, the scaffolding of the card before a level and
; the OBJ palette tables of the screens that change sprite colours.

  bank $22
  include "screen_placeholders.asm"
  include "obj_palette_tables.asm"
  include "card_scaffold.asm"
