; One step of a rise along upward_steps, indexed by h_obj_work + 4 (which the
; kind sets to 0 when the rise starts): the object goes up by the step's
; pixels; at the end marker the step before it is used again and the index
; stays, so the rise goes on at that step for good.
  org $507F
upward_step:
  ld hl, h_obj_work + 4
  ld a, (hl)
  ld b, high(upward_steps)
  add low(upward_steps)
  ld c, a
  ld a, (bc)
  cp $80
  jr nz, .next
  dec bc
  ld a, (bc)
  jr .move
.next:
  inc (hl)
.move:
  and a
  ret z
  ld l, low(h_obj_y)
  add (hl)
  ld (hl), a
  ret c
  inc l
  dec (hl)
  ret
