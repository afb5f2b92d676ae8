; The child catch test (08:6D82, far-called through 00:3813 by a thrower's
; handler): the first slot in use that is a child (flags bits 0 and 6) and
; carries the running object's object-map reference is caught when it lies in
; the box around the running object: 0 to 23 pixels above it on the screen
; and from 7 pixels to its left to 8 to its right. A catch frees the child's
; slot and reports 1 in h_obj_countdown; otherwise nothing changes.

CHILD_IN_USE equ $41            ; flags bits 0 (in use) and 6 (child)
CATCH_HEIGHT equ $18            ; screen Y difference below this
CATCH_HALF_WIDTH equ $08        ; screen X difference below this or from -this on

; The 20 bytes of one slot at $C000 + offset, with the reference in C (low)
; and B and the mask in D: a match hands byte 14's address to the distance
; test, a mismatch goes on with the next slot (the jumps are counted from
; their own addresses).
match_child macro offset
  ld l, offset
  ld a, (hl+)
  and d
  cp d
  jr nz, @ + 15
  ld a, (hl+)
  cp c
  jr nz, @ + 11
  ld a, (hl)
  cp b
  jr nz, @ + 7
  ld l, offset + SLOT_SCREEN_Y
  jp .distance
  endm

  org $6D82
catch_child_object:
  ld hl, h_obj_map_ref
  ld a, (hl+)
  ld c, a
  ld b, (hl)
  ld d, CHILD_IN_USE
  ld h, high(w_object_slots)
  match_child $00
  match_child $20
  match_child $40
  match_child $60
  match_child $80
  match_child $A0
  match_child $C0
  match_child $E0
  ret
; HL = the child's byte 14.
.distance:
  ld a, (hl+)
  ld b, a
  ldh a, (h_obj_screen_y)
  sub b
  cp CATCH_HEIGHT
  ret nc
  ld b, (hl)
  ldh a, (h_obj_screen_x)
  sub b
  cp CATCH_HALF_WIDTH
  jr c, .caught
  cp $100 - CATCH_HALF_WIDTH
  ret c
.caught:
  ld a, l
  sub SLOT_SCREEN_X              ; L from byte 15 back to the flags byte
  ld l, a
  ld (hl), 0
  ld a, 1
  ldh (h_obj_countdown), a
  ret
