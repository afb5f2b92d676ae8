; The attacker's child (type 0x28) out of its parent's front, 16 pixels
; above it, moving left (its parent facing left) or right first; contact kind
; $26.
attacker_child_record macro dx, frame, counter_flags
  db -16 & $FF, dx
  db $28, $01, $26, -12 & $FF, -4 & $FF, -5 & $FF, 4
  db frame, $05
  dw $6269
  db $0B
  db $00, $14, $00, $00, $00
  db counter_flags, $00
  dw attacker_child
  endm

  org $47A1
attacker_child_left_record:
  attacker_child_record -2 & $FF, $10, $00
attacker_child_right_record:
  attacker_child_record 1, $12, $80

; The children of the child thrower of bank 32 (type 0x2A), thrown from its
; height, 24 pixels to its left or 23 to its right (dy and dx first, as in
; child_templates.asm); contact kind $2A, each with its own flight.
thrown_child_record macro dx, counter_flags, handler
  db 0, dx
  db $2A, $00, $2A, -12 & $FF, -4 & $FF, -4 & $FF, 3
  db $0C, $00
  dw $642F
  db 5
  db $00, $10, $00, $00, $00
  db counter_flags, $00
  dw handler
  endm

thrown_child_left_record:
  thrown_child_record -24 & $FF, $00, child_flight_left
thrown_child_right_record:
  thrown_child_record $17, $80, child_flight_right
