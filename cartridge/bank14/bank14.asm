; Bank 14.

  bank $14
  include "actor_steppers.asm"
  include "scene_player_animation.asm"
  include "actor_records.asm"
  include "animation_sequences.asm"
  include "actor_frame_tables.asm"
  include "scene_actor_setups.asm"
  include "colour_effect_palette_numbers.asm"
  include "sprite_palette_loaders.asm"
  include "palette_blocks.asm"
  include "actor_and_effect_placeholders.asm"
