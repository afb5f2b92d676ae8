; The lobbing thrower's projectile (type 0x1B): 2 pixels a frame sideways
; along its arc, through walls and floors, until the player's contact (its
; state 0x18) frees its slot; the object system removes it outside its area.

LOBBED_HIT equ $18              ; h_obj_state after the player's contact

; The arc: 7 pixels up in 10 steps, 2 still, then falling ever faster to 4
; pixels a frame, which it keeps.
  org $4260
lobbed_arc_steps:
  db -1, -1, -1, -1, 0, -1, 0, -1, 0, -1, 0, 0, 1, 0, 1, 0
  db 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, $80

  org $7378
lobbed_projectile_left:
  ld hl, h_obj_x
  ld a, (hl)
  sub 2
  ld (hl+), a
  jr nc, lobbed_projectile_flies
  dec (hl)
  jr lobbed_projectile_flies

lobbed_projectile_right:
  ld hl, h_obj_x
  ld a, (hl)
  add 2
  ld (hl+), a
  jr nc, lobbed_projectile_flies
  inc (hl)

; Marked every frame; gone in the update that finds it hit, else the arc's
; next step. H = 0xFF from the step.
lobbed_projectile_flies:
  ld l, low(h_obj_flags)
  set OBJ_NO_TARGET, (hl)
  ldh a, (h_obj_state)
  cp LOBBED_HIT
  jr nz, .arc
  ld (hl), 0
  ret
.arc:
  next_row_step lobbed_arc_steps
  ld b, a
  ld l, low(h_obj_y)
  add_signed_and_return b
