; Bank 2F.

  bank $2F
  include "object_sprite_frames.inc"
