; Bank 08.

  bank $08
  include "object_handler_entry.inc"
  include "object_update_pass.asm"
  include "object_update_placeholder.asm"
  include "behaviour_placeholders.asm"
  include "slot_service_placeholders.asm"
  include "object_window_placeholder.asm"
  include "object_drawing.asm"
  include "object_draw_record_placeholder.asm"
  include "object_strike_pass.asm"
  include "slot_release_pass.asm"
  include "child_catch_test.asm"
  include "random_hop_start.asm"
  include "pre_step_reactions.asm"
  include "animation_step_placeholder.asm"
  include "empty_template_handler_placeholder.asm"
  include "pickup_placeholder.asm"
