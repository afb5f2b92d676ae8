; Child templates (21 bytes each, read by the child spawn 3E:409B): type,
; sub-state, contact kind, box top, bottom, left, right; frame, attribute XOR,
; frame table (low byte first), timer, five work bytes, counter flags, state;
; handler (low byte first).

; A dropped pickup: type 0, its Y the box's bottom, spin frames from table
; $4003, speed 2 and rise count 4, state $19.
pickup_child_template macro kind, attribute, handler
  db $00, $00, kind, -12, 0, -4, 3
  db 0, attribute
  dw $4003
  db 3, 4, 4, 0, 2, 0, $00, $19
  dw handler
  endm

; The plain pickup, contact kind 2 (worth 1), started by its initialiser
; 08:74C5; the hundred pickup, kind $33 (worth 100) and attribute $10, by the
; update handler 08:74E5 without the initialiser.
  org $4B67
pickup_template:
  pickup_child_template $02, $01, $74C5
hundred_pickup_template:
  pickup_child_template $33, $10, $74E5
