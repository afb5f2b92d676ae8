; The bomber's slot scan: E = 1 when one of the eight object slots is in use
; and holds an object of type C, else 0; HL is kept.

; The slot SLOT: in use with type C, E = 1 and the scan returns.
slot_holds_type macro slot
  ld a, (w_object_slots + slot * $20)
  rra
  jr nc, @ + 10
  ld a, (w_object_slots + slot * $20 + 7)
  cp c
  jr nz, @ + 4
  inc e
  ret
  endm

  org $77BF
bomber_slot_scan:
  ld e, 0
  slot_holds_type 0
  slot_holds_type 1
  slot_holds_type 2
  slot_holds_type 3
  slot_holds_type 4
  slot_holds_type 5
  slot_holds_type 6
  slot_holds_type 7
  ret
