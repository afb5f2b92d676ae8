; Bank 24.

  bank $24
  include "state_entry.inc"
  include "animation_steppers.inc"
  include "action_state_dispatcher.asm"
  include "tile_swap.asm"
  include "timed_state_countdown.asm"
  include "waiting_states.asm"
  include "animation_steppers.asm"
  include "held_release_states.asm"
  include "held_by_object_sequence.asm"
  include "held_by_object_sequence_end.asm"
  include "action_state_placeholders.asm"
  include "late_action_state_placeholders.asm"
