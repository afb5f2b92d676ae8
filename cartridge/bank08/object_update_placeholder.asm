; PLACEHOLDERS of the resets of the object system.
  org $7181
  ret
  org $7198
  ret
