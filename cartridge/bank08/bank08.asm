; Bank 08.

  bank $08
  include "object_update_placeholder.asm"
  include "behaviour_placeholders.asm"
  include "slot_service_placeholders.asm"
  include "pickup_placeholder.asm"
