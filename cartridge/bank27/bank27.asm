; Bank 27.

  bank $27
  include "level_state_placeholders.asm"
  include "level_exit_placeholder.asm"
  include "save_placeholder.asm"
