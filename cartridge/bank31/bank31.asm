; Bank 31: the handlers of object types 0x10-0x1F.

  bank $31
  include "object_handler_entry.inc"
  include "shared_motion_rows.asm"
  ; the shared animation and motion steps of the kinds 0x15-0x1F
  include "frame_wobble_and_toggle.asm"
  include "motion_script_step.asm"
  include "upward_step.asm"
