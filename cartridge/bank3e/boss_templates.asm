; The boss of bank 31 (type 0x10): its level template (contact kind 8, facing
; right with 7 hits, kept in its slot outside the window) and its decoration
; child (type 0x11), spawned 16 pixels above it and 5 to the side it faces.

  org $438B
boss_template:
  bank30_template $10, $88, -7 & $FF, $20, $05, $424C, $97, $44B3

; The decoration, DX pixels to the side of the boss.
boss_decoration_record macro dx
  db -16 & $FF, dx
  db $11, $00, $10, 0, 0, 0, 0
  db $00, $01
  dw $4F27
  db 4, 9, 0, 0, 0, 0, $00, $00
  dw $4D4D
  endm

  org $48E3
boss_decoration_left_record:
  boss_decoration_record -5 & $FF
boss_decoration_right_record:
  boss_decoration_record 5

; The creature of bank 31 (type 0x14): walking contact kind, facing left,
; released into the object map outside the window; and the marker it leaves
; on a delivery, out of every contact.
  org $43C7
creature_template:
  bank30_kind_template $14, $10, $F2, $00, $07, $4FE4, $56F0

  org $4BD0
creature_marker_record:
  db $14, $00, $20, $F2, $00, $FB, $04
  db 5, $07
  dw $4FE4
  db 0, 0, 0, 0, 0, 0, $11, $00
  dw $56E6
