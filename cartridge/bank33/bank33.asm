; Bank 33: the handlers of object types 0x30-0x3F.

  bank $33
  include "object_handler_entry.inc"
