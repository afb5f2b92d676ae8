; Bank 24.

  bank $24
  include "action_state_placeholders.asm"
  include "late_action_state_placeholders.asm"
