; Bank 16.

  bank $16
  include "scene_sequencer_placeholder.asm"
  include "scene_actor_macros.inc"
  include "scene_actor_routines.asm"
  include "scene_movers.asm"
  include "scene_motion_tables.asm"
