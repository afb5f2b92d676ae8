; The object spawns: each puts a new object into the first free slot of
; w_object_slots (bit 0 of byte 0 clear, slots searched 0 to 7) and returns at
; once, writing nothing, when all eight are in use. The slot's other bytes keep
; what its previous occupant left there. No caller learns whether a slot was
; found.

OBJECT_SLOT_BYTES equ 32
LAST_OBJECT_SLOT equ low(w_object_slots) + 7 * OBJECT_SLOT_BYTES

; HL = the first free slot, jumping to FOUND; returns with HL at the last slot
; when every slot is in use. Changes A and the flags.
find_free_slot macro next, found
  ld hl, w_object_slots
next:
  bit 0, (hl)
  jr z, found
  ld a, l
  cp LAST_OBJECT_SLOT
  ret z
  add a, OBJECT_SLOT_BYTES
  ld l, a
  jr next
  endm

; Stores the 16-bit word at FIELD plus the signed byte at HL at DE on, low
; byte first; HL and DE step past them. Changes A, B, C and the flags.
add_signed_offset macro field, positive
  ldh a, (field)
  ld c, a
  ldh a, (field + 1)
  ld b, a
  ld a, (hl+)
  bit 7, a
  jr z, positive
  dec b
positive:
  add a, c
  ld (de), a
  inc e
  ld a, b
  adc a, 0
  ld (de), a
  inc e
  endm

; The spawn of a level-placed object, called by the background streaming for
; an armed object-map entry. DE = the object-map byte (its cartridge-RAM bank
; mapped, that bank in w_object_map_bank), B = 0 for the entry in the byte's
; low nibble, else the high one, C = the template number, h_query_y and
; h_query_x (high byte first) = the position. Clears the entry's arming bit,
; makes the slot's identifier from the map byte's address ($A0 + map row in
; byte 2 across the three banks) and fills it from the level template that
; w_object_templates names for C. Leaves DE at the slot's byte 31.
  org $4000
level_object_spawn:
  find_free_slot .next, .found
.found:
  ld a, b
  and a
  jr nz, .high_nibble
  ld a, (de)
  res 3, a
  ld (de), a
  ld a, $01
  jr .flags
.high_nibble:
  ld a, (de)
  res 7, a
  ld (de), a
  ld a, $81
.flags:
  ld (hl+), a                   ; byte 0
  ld a, e
  ld (hl+), a                   ; bytes 1-2: the identifier
  ld a, (w_object_map_bank)
  dec a
  swap a
  add a, a
  add a, d
  ld (hl+), a
  ldh a, (h_query_y + 1)        ; bytes 3-6: the position, low bytes first
  ld (hl+), a
  ldh a, (h_query_y)
  ld (hl+), a
  ldh a, (h_query_x + 1)
  ld (hl+), a
  ldh a, (h_query_x)
  ld (hl+), a
  ld d, h
  ld e, l
  ld a, c                       ; HL = the template
  add a, a
  add a, low(w_object_templates)
  ld l, a
  ld h, high(w_object_templates)
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  ld a, (hl+)                   ; byte 7: the type
  ld (de), a
  inc e
  xor a                         ; byte 8: the sub-state
  ld (de), a
  inc e
  ld a, (hl+)                   ; byte 9: the interaction kind
  ld (de), a
  inc e
  ld a, (hl+)                   ; bytes 10-11: the box's top, and 0
  ld (de), a
  inc e
  xor a
  ld (de), a
  ld a, e                       ; bytes 12-15 stay
  add a, 16 - 11
  ld e, a
  ld a, (hl+)                   ; bytes 16-19: frame, attribute, frame table
  ld (de), a
  inc e
  ld a, (hl+)
  ld (de), a
  inc e
  ld a, (hl+)
  ld (de), a
  inc e
  ld a, (hl+)
  ld (de), a
  ld a, e                       ; bytes 20-25 stay
  add a, 26 - 19
  ld e, a
  ld a, (hl+)                   ; byte 26: the counter and persistence byte
  ld (de), a
  inc e
  xor a                         ; bytes 27-28: state and pre-step
  ld (de), a
  inc e
  ld (de), a
  inc e
  inc e                         ; byte 29 stays
  ld a, (hl+)                   ; bytes 30-31: the type's initialiser
  ld (de), a
  inc e
  ld a, (hl)
  ld (de), a
  ret

; The spawn of a child object at h_obj_y/h_obj_x from the child template at
; BC: flags $41, identifier 0. Leaves DE at the slot's byte 31.
  org $409B
child_object_spawn:
  find_free_slot .next, .found
.found:
  ld a, $41                     ; byte 0
  ld (hl+), a
  xor a                         ; bytes 1-2: no identifier
  ld (hl+), a
  ld (hl+), a
  ldh a, (h_obj_y)              ; bytes 3-6: the position, low bytes first
  ld (hl+), a
  ldh a, (h_obj_y + 1)
  ld (hl+), a
  ldh a, (h_obj_x)
  ld (hl+), a
  ldh a, (h_obj_x + 1)
  ld (hl+), a
  ld d, h
  ld e, l
  ld h, b
  ld l, c
  jp copy_child_template

; The spawn of a child object from the offset child template at BC: flags
; $41, the spawning object's identifier h_obj_map_ref, and h_obj_y/h_obj_x
; plus the template's signed Y and X offsets (16-bit sums). Leaves DE at the
; slot's byte 31.
  org $40E1
offset_child_object_spawn:
  find_free_slot .next, .found
.found:
  ld a, $41                     ; byte 0
  ld (hl+), a
  ldh a, (h_obj_map_ref)        ; bytes 1-2: the spawner's identifier
  ld (hl+), a
  ldh a, (h_obj_map_ref + 1)
  ld (hl+), a
  ld d, h
  ld e, l
  ld h, b
  ld l, c
  add_signed_offset h_obj_y, .y_positive ; bytes 3-4: Y plus the Y offset
  add_signed_offset h_obj_x, .x_positive ; bytes 5-6: X plus the X offset
  jr copy_child_template

; Both child spawns end here: the 21 bytes of the child template at HL go to
; slot bytes 7-13, 16-27 and 30-31 from DE = slot byte 7 on; byte 28 = 0;
; bytes 14, 15 and 29 stay.
  org $4152
copy_child_template:
  ld b, 7                       ; bytes 7-13: type, sub-state, kind, box
.head:
  ld a, (hl+)
  ld (de), a
  inc e
  dec b
  jr nz, .head
  inc e                         ; bytes 14-15 stay
  inc e
  ld b, 12                      ; bytes 16-27: frame .. state
.tail:
  ld a, (hl+)
  ld (de), a
  inc e
  dec b
  jr nz, .tail
  xor a                         ; byte 28: no pre-step
  ld (de), a
  inc e
  inc e                         ; byte 29 stays
  ld a, (hl+)                   ; bytes 30-31: the handler
  ld (de), a
  inc e
  ld a, (hl)
  ld (de), a
  ret
