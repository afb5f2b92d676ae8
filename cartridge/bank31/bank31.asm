; Bank 31: the handlers of object types 0x10-0x1F.

  bank $31
  include "object_handler_entry.inc"
  include "shared_motion_rows.asm"
