; Bank 22: screen placeholders, the scaffolding of the card before a level,
; the OBJ palette tables of the screens that change sprite colours, the
; levels' tile rows and the entry screen's colour background.

  bank $22
  include "screen_placeholders.asm"
  include "obj_palette_tables.asm"
  include "card_scaffold.asm"
  include "level_tile_rows.asm"
  include "entry_screen_background.asm"
