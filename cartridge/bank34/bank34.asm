; Bank 34: the handlers of object types 0x40-0x4B.

  bank $34
  include "object_handler_entry.inc"
  include "position_steps.inc"
  include "motion_data.asm"
  include "shared_steps.asm"
  include "burst_placeholder.asm"
  include "level_end.inc"
  ; the walker of types 0x40 and 0x41
  include "walker.inc"
  include "walker.asm"
  include "walker_moves.asm"
  include "walker_reactions.asm"
  ; the level-end trigger of types 0x4A and 0x4B and its children
  include "level_end_trigger.asm"
  include "level_end_child.asm"
  ; the group walker's step and its colours
  include "group_walker_step_and_colours.asm"
