; Bank 55.

  bank $55
  include "screen_placeholders.asm"
  include "level_marks_window.asm"
