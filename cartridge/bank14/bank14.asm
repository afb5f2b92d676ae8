; Bank 14.

  bank $14
  include "actor_and_effect_placeholders.asm"
