; Bank 08.

  bank $08
  include "object_update_placeholder.asm"
  include "behaviour_placeholders.asm"
  include "slot_service_placeholders.asm"
  include "slot_release_pass.asm"
  include "child_catch_test.asm"
  include "random_hop_start.asm"
  include "pre_step_reactions.asm"
  include "animation_step_placeholder.asm"
