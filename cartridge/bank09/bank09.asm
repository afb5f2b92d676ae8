; Bank 09.

  bank $09
  include "scene_screen_entry.asm"
  include "scene_frame_tails.asm"
  include "scene_border_steps.asm"
  include "scene_counters_and_waits.asm"
  include "scene_fade_steps.asm"
  include "scene_sub_mode_placeholders.asm"
