; Bank 28: game state 16.

  bank $28
  include "game_state_16.inc"
  include "step_machine.asm"
  include "menu_screen.asm"
  include "play_screen_set_up.asm"
  include "turns.asm"
  include "poses.asm"
  include "visitor_walks.asm"
  include "pauses_after_turn.asm"
  include "closing_steps.asm"
  include "vblank_work.asm"
  include "score.asm"
  include "play_screen_requests.asm"
  include "priority_requests.asm"
  include "services_placeholders.asm"
