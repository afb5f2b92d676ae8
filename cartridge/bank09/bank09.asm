; Bank 09.

  bank $09
  include "scene_screen_entry.asm"
  include "scene_frame_tails.asm"
  include "scene_border_steps.asm"
  include "scene_counters_and_waits.asm"
  include "scene_fade_steps.asm"
  include "scene_sub_mode_placeholders.asm"
  include "scene_actor_machine.inc"
  include "scene_actor_machines.asm"
  include "scene_actor_setters.asm"
  include "scene_player_hop_and_scroll.asm"
