; Bank 35.

  bank $35
  include "border_upload_placeholder.asm"
  include "scene_border_upload_placeholders.asm"
