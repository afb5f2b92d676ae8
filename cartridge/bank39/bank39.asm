; Bank 39.

  bank $39
  object_sprite_frames object_frames_39
  second_family_sprite_frames
