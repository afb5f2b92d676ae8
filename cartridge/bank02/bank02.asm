; Bank 02.

  bank $02
  include "sprite_placeholders.asm"
  include "effect_spawn_placeholder.asm"
