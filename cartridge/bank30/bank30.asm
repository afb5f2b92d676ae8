; Bank 30: the handlers of object types 0x01-0x0F.

  bank $30
  include "object_handler_entry.inc"
