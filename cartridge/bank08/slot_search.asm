; The searches and counts of the slot table by which an object finds and
; counts the children it spawned: a child matches when bits 0 and 6 of its
; flags are set and its identifier (bytes 1-2) is the current object's.

SPAWNED_IN_USE equ $41          ; slot byte 0: bit 0 in use, bit 6 spawned

; C = the current object's identifier low byte, B its high byte.
load_identifier_cb macro
  ldh a, (h_obj_map_ref)
  ld c, a
  ldh a, (h_obj_map_ref + 1)
  ld b, a
  endm

; HL at byte 2 of the first slot whose flags AND SPAWNED (a register holding
; $41) give SPAWNED and whose identifier bytes are LOW and HIGH; without one
; it returns with HL at byte 1 (slot 7's flags differ) or 2 of slot 7.
find_first_child macro spawned, low, high
  ld hl, w_object_slots
.slot:
  ld a, (hl+)
  and spawned
  cp spawned
  jr nz, .next
  ld a, (hl+)
  cp low
  jr nz, .next
  ld a, (hl)
  cp high
  jr z, .found
.next:
  ld a, l
  and $E0
  add SLOT_SIZE
  ret c
  ld l, a
  jr .slot
.found:
  endm

; The first child's work byte 1 counts down unless it is 0; at 0 the current
; object's work byte 1 becomes $FF.
  org $6E4B
count_down_child:
  load_identifier_cb
  ld d, SPAWNED_IN_USE
  find_first_child d, c, b
  ld a, l
  add 22 - 2
  ld l, a
  ld a, (hl)
  and a
  ret z
  dec (hl)
  ret nz
  ld a, $FF
  ldh (h_obj_countdown), a
  ret

; HL = the first child's counter flags (byte 26).
  org $6F00
find_child_counter_flags:
  load_identifier_cb
  ld d, SPAWNED_IN_USE
  find_first_child d, c, b
  ld a, l
  add 26 - 2
  ld l, a
  ret

; The first child's state (byte 27, at HL) becomes C; E and D hold the
; identifier.
  org $7071
set_child_state:
  ldh a, (h_obj_map_ref)
  ld e, a
  ldh a, (h_obj_map_ref + 1)
  ld d, a
  ld b, SPAWNED_IN_USE
  find_first_child b, e, d
  ld a, l
  add 27 - 2
  ld l, a
  ld (hl), c
  ret

; The counts end with the far jump's return; they give their result in E.

; On to the next of the eight slots at HL (L wraps after the last), or HL back
; and the far jump's return.
next_slot_or_return macro
  ld a, l
  add SLOT_SIZE
  ld l, a
  jr nc, .slot
  pop hl
  jp restore_saved_bank
  endm

; E = the slots in use; only A, F and E change.
  org $7114
slots_in_use_count:
  push hl
  ld hl, w_object_slots
  ld e, 0
.slot:
  bit 0, (hl)
  jr z, .next
  inc e
.next:
  next_slot_or_return

; E = the spawned objects in use, D = 0x41; B, C, H and L are kept.
  org $702A
spawned_slot_count:
  push hl
  ld hl, w_object_slots
  ld de, SPAWNED_IN_USE << 8
.slot:
  ld a, (hl)
  and d
  cp d
  jr nz, .next
  inc e
.next:
  next_slot_or_return

; E = the children of the current object, whose identifier stays in C (low
; byte) and B; D = 0x41. The set-up runs in the interpreter; the translation
; starts with the slot loop at 6FB0.
  org $6F9B
child_slot_count:
  load_identifier_cb
  ld de, SPAWNED_IN_USE << 8
  ld hl, w_object_slots
  jr .slot
  org $6FB0
.slot:
  ld a, (hl)
  and d
  cp d
  jr nz, .next
  inc l
  ld a, (hl+)
  cp c
  jr nz, .next
  ld a, (hl)
  cp b
  jr nz, .next
  inc e
.next:
  ld a, l
  and $E0
  add SLOT_SIZE
  ld l, a
  jr nc, .slot
  jp restore_saved_bank
