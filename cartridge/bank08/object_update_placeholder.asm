; PLACEHOLDER of the objects' update of one frame: updates no slot.

  org $550A
update_object_slots:
  ret
