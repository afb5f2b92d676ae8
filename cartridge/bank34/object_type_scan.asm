; E = 1 when an object slot in use holds the object type in C, else 0; the
; lowest such slot ends the scan. One block a slot, each going on at NEXT.

object_type_scan_slot macro slot, next
  ld a, (w_object_slots + slot * 32)
  rra
  jr nc, next
  ld a, (w_object_slots + slot * 32 + 7)
  cp c
  jr nz, next
  inc e
  ret
  endm

  org $597A
object_type_scan:
  ld e, 0
  object_type_scan_slot 0, .slot_1
.slot_1:
  object_type_scan_slot 1, .slot_2
.slot_2:
  object_type_scan_slot 2, .slot_3
.slot_3:
  object_type_scan_slot 3, .slot_4
.slot_4:
  object_type_scan_slot 4, .slot_5
.slot_5:
  object_type_scan_slot 5, .slot_6
.slot_6:
  object_type_scan_slot 6, .slot_7
.slot_7:
  object_type_scan_slot 7, .none
.none:
  ret
