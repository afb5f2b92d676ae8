; Bank 20.

  bank $20
  include "collision_placeholders.asm"
  include "player_probe_placeholders.asm"
  include "floor_behaviour_placeholders.asm"
  include "current_behaviour_placeholder.asm"
