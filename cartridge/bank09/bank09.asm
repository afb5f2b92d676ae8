; Bank 09.

  bank $09
  include "scene_screens_placeholder.asm"
  include "pending_h8.inc"
  include "scene_actor_machine.inc"
  include "scene_actor_machines.asm"
  include "scene_actor_setters.asm"
  include "scene_player_hop_and_scroll.asm"
  include "standins_h8.asm"
