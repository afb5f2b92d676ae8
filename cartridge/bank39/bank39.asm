; Bank 39.

  bank $39
  include "object_sprite_frames.inc"
