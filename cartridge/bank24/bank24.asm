; Bank 24.

  bank $24
  include "state_entry.inc"
  include "animation_steppers.inc"
  include "action_state_dispatcher.asm"
  include "tile_swap.asm"
  include "timed_state_countdown.asm"
  include "animation_steppers.asm"
  include "timed_forms.inc"
  include "timed_form_change.asm"
  include "timed_form_moves.asm"
  include "timed_walk_first_phase.asm"
  include "timed_walk_second_phase.asm"
  include "timed_walk_end.asm"
  include "action_state_placeholders.asm"
  include "late_action_state_placeholders.asm"
