; PLACEHOLDER of the dropped pickup's initialiser (a later issue builds the
; pickup): the object is freed at its first update.
  org $74C5
start_pickup:
  xor a
  ldh (h_obj_flags), a
  ret
