; Bank 22: screen placeholders, the scaffolding of the card before a level,
; the OBJ palette tables of the screens that change sprite colours and the
; background loaders of game state 0 with their data.

  bank $22
  include "screen_placeholders.asm"
  include "obj_palette_tables.asm"
  include "card_scaffold.asm"
  include "background_loaders.asm"
  include "game_state_0_backgrounds.asm"
