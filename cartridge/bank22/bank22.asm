; Bank 22: the level entry screen with its tile rows and colour background,
; the OBJ palette tables of the screens that change sprite colours and the
; background loaders of game state 0 with their data.

  bank $22
  include "level_entry_screen.asm"
  include "obj_palette_tables.asm"
  include "level_tile_rows.asm"
  include "entry_screen_background.asm"
  include "background_loaders.asm"
  include "game_state_0_backgrounds.asm"
