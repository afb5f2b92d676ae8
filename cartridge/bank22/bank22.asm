; Bank 22: the scaffolding of the card before a level, the OBJ palette tables
; of the screens that change sprite colours, the levels' tile rows, the entry
; screen's colour background and the background loaders of game state 0 with
; their data.

  bank $22
  include "obj_palette_tables.asm"
  include "card_scaffold.asm"
  include "level_tile_rows.asm"
  include "entry_screen_background.asm"
  include "background_loaders.asm"
  include "game_state_0_backgrounds.asm"
