; PLACEHOLDER of the empty level templates' handler: frees the slot on the
; object's first update.
  org $74C1
free_empty_template_object:
  xor a
  ldh (h_obj_flags), a
  ret
