; Bank 40.

  bank $40
  include "scene_steps.asm"
  include "choice_steps.asm"
  include "scene_graphics.asm"
  include "scene_loaders.asm"
