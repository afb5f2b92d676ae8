; Bank 2F.

  bank $2F
  object_sprite_frames object_frames_2f
  first_family_sprite_frames
  include "scene_actor_frames.asm"
