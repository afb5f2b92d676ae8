; Bank 20.

  bank $20
  include "collision_placeholders.asm"
  include "contact_query_placeholders.asm"
