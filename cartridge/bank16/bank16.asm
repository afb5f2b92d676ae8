; Bank 16.

  bank $16
  include "scene_sequencer_placeholder.asm"
  include "pending_h6.inc"
  include "scene_interrupt_handlers.asm"
  include "raster_routines.asm"
  include "scene_sequencer_entry.asm"
  include "scene_step_lists.asm"
  include "scene_step_placeholders.asm"
  include "scene_common_steps.asm"
  include "split_effects.asm"
  include "xqv_command_senders.asm"
  include "scene_timeline_placeholders.asm"
