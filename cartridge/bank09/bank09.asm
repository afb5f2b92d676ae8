; Bank 09.

  bank $09
  include "scene_screens_placeholder.asm"
  include "actor_nudges.asm"
  include "actor_hop_machines.asm"
  include "hop_curves.asm"
  include "standins_h2.asm"
