; Bank 32: the handlers of object types 0x20-0x2F.

  bank $32
  include "object_handler_entry.inc"
