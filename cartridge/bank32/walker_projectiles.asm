; The projectiles that the lobber (type 0x2C) and the tosser (type 0x2D)
; throw: 2 pixels a frame sideways along the arc, through walls and floors,
; until the object system frees them outside its window. Their handlers and
; the arc's step are alike in both; between them lie bytes that no path runs.

h_walker_projectile_no_contact hram h_obj_work + 3, 1  ; not 0: out of the contact pass (the records leave it 0)

; The arc: 7 pixels up over 10 frames, back at the start height in the 20th,
; then down ever faster, 4 pixels a frame from the 25th.
  org $42E0
walker_projectile_arc:
  thrown_arc_steps

; The handlers flying LEFT and RIGHT, their shared TAIL, and the arc's step
; at ARC_STEP_AT. The other objects never strike the projectile; with work
; byte 3 set it would stay out of the contact pass, but its record leaves it
; 0.
walker_projectile macro left, right, tail, arc_step_at, arc_step
left:
  ld hl, h_obj_x
  ld a, (hl)
  sub 2
  ld (hl+), a
  jr nc, tail
  dec (hl)
  jr tail
right:
  ld hl, h_obj_x
  ld a, (hl)
  add a, 2
  ld (hl+), a
  jr nc, tail
  inc (hl)
tail:
  ld l, low(h_obj_flags)
  set OBJ_NO_TARGET, (hl)
  ldh a, (h_walker_projectile_no_contact)
  and a
  jr z, arc_step
  ld a, $81
  ldh (h_obj_prestep), a
  jr arc_step
  org arc_step_at
arc_step:
  motion_table_step walker_projectile_arc
  ld c, a
  rlca
  sbc a, a
  ld b, a
  ld hl, h_obj_y
  ld a, (hl)
  add a, c
  ld (hl+), a
  ld a, (hl)
  adc a, b
  ld (hl), a
  ret
  endm

  org $77BA
  walker_projectile lobbed_left, lobbed_right, lobbed_flight, $7802, lobbed_arc_step

  org $7D26
  walker_projectile tossed_left, tossed_right, tossed_flight, $7D6E, tossed_arc_step
