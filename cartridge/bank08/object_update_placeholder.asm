; PLACEHOLDER of the objects' update of one frame: updates no slot.

  org $550A
update_object_slots:
  ret

; Resets of the object system.
  org $7181
  ret
  org $7198
  ret
