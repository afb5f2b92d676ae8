; Bank 05: the player's control.

  bank $05
  include "player_sounds.inc"
  include "player_macros.inc"
  include "player_update.asm"
  include "ground_states.asm"
  include "state_exits.asm"
  include "water_entry.asm"
  include "air_state.asm"
  include "jump_arcs.asm"
  include "jump_starts.asm"
  include "ground_routines.asm"
  include "turn_and_step.asm"
  include "player_moves.asm"
  include "player_services.asm"
  include "player_animations.asm"
  include "state_placeholders.asm"
  include "player_routine_placeholders.asm"
