; Bank 37.

  bank $37
  include "scene_border_upload_placeholders.asm"
