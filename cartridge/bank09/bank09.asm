; Bank 09.

  bank $09
  include "scene_screens_placeholder.asm"
  include "actor_nudges.asm"
  include "actor_hop_machines.asm"
  include "hop_curves.asm"
  include "standins_h2.asm"
  include "pending_h1.inc"
  include "scene_small_hops.asm"
  include "scene_nudges.asm"
  include "scene_drift_paths.asm"
  include "scene_ambient_sound.asm"
  include "standins_h1.asm"
