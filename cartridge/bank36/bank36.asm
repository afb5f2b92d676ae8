; Bank 36.

  bank $36
  include "scene_border_upload_placeholders.asm"
