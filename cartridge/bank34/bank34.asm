; Bank 34: the handlers of object types 0x40-0x4B.

  bank $34
  include "object_handler_entry.inc"
  include "burst_placeholder.asm"
