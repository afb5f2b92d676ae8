; Bank 13: the counter screens of game states 4 and 10.

  bank $13
  include "counter_screens.inc"
  include "pending_h6.inc"
  include "counter_screen_entries.asm"
  include "counter_vblank_handlers.asm"
  include "step_advance.asm"
  include "screen_set_up_services.asm"
  include "card_game_steps.asm"
  include "round_machines.asm"
  include "number_grid_steps.asm"
  include "figure_placeholders.asm"
  include "update_list_clearers.asm"
  include "standins_h6.asm"
