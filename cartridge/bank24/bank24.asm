; Bank 24.

  bank $24
  include "state_entry.inc"
  include "animation_steppers.inc"
  include "action_state_dispatcher.asm"
  include "tile_swap.asm"
  include "timed_state_countdown.asm"
  include "animation_steppers.asm"
  include "attached_state.asm"
  include "contact_hold_state.asm"
  include "drifting_descent.asm"
  include "drift_ground_states.asm"
  include "action_state_placeholders.asm"
  include "late_action_state_placeholders.asm"
