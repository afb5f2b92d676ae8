; Bank 08.

  bank $08
  include "object_update_placeholder.asm"
  include "behaviour_placeholders.asm"
  include "slot_service_placeholders.asm"
  include "object_window_placeholder.asm"
  include "still_sprite_object_placeholder.asm"
