; Bank 13.

  bank $13
  include "counter_screens_placeholder.asm"
  include "counter_screens_scaffold.asm"
  include "pending_h7.inc"
  include "counter_screen_tail.inc"
  include "level_marks.asm"
  include "counter_screen_setup.asm"
  include "card_game_setup.asm"
  include "number_grid_setup.asm"
  include "card_turn_over.asm"
  include "counter_screen_pictures.asm"
  include "demo_sprite_tiles.asm"
  include "standins_h7.asm"
