; One step of a rise along upward_steps, indexed by h_obj_motion_index (which
; the kind sets to 0 when the rise starts): the object goes up by the step's
; pixels; at the end marker the step before it is used again and the index
; stays, so the rise goes on at that step for good.
  org $507F
upward_step:
  next_row_step upward_steps
  and a
  ret z
  ld l, low(h_obj_y)
  add (hl)
  ld (hl), a
  ret c
  inc l
  dec (hl)
  ret
