; Bank 33: the handlers of object types 0x30-0x3F.

  bank $33
  include "object_handler_entry.inc"
  include "step_tables.asm"
  include "four_frame_step.asm"
  include "stationary_thrower.asm"
  include "tossed_object.asm"
  ; the lift's and the encounter's shared steps
  include "shared_steps_placeholder.asm"
  ; type 0x30, the player lift
  include "player_lift.asm"
  ; the encounter of type 0x36
  include "encounter.inc"
  include "encounter_entrance.asm"
  include "encounter_phases.asm"
  include "encounter_reactions.asm"
  include "encounter_meter.asm"
  include "encounter_steps.asm"
  ; the arena of types 0x38 and 0x39: the lifting flyer and the swaying objects
  include "pending_shared_steps.inc"
  include "sway_table.asm"
  include "swaying_riser.asm"
  include "lifting_flyer_entrance.asm"
  include "lifting_flyer_fight.asm"
  include "lifting_flyer_defeat.asm"
