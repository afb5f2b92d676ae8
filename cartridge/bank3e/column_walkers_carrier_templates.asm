; The level templates of bank 34's rising column (type 0x45) and rightward
; carrier (type 0x48) (format as in bank32_templates.asm), and the records
; of the floor walkers (type 0x46) that the thrown child's burst leaves (as
; in child_templates.asm: dy and dx first).

  org $4557
rightward_carrier_template:
  level_kind_template $48, $05, -17 & $FF, $06, $06, $6CA0, $81, rightward_carrier_init

  org $4683
rising_column_template:
  level_kind_template $45, $B6, -8 & $FF, $06, $16, $76DB, $01, rising_column_init

; A walker 14 pixels below the burst and 8 to the side DX, walking that way
; (FACING): contact kind 0x37, its box 24 pixels up, 2 left and 1 right,
; frames from 0x0E, four runs each.
floor_walker_record macro dx, facing
  db $0E, dx, $46, $00, $37, -24 & $FF, $00, -2 & $FF, $01, $0E, $16
  dw $76DB
  db 4, $04, $00, $00, $00, $00, facing, $00
  dw floor_walker_start
  endm

  org $4ADD
floor_walker_left_template:
  floor_walker_record -8 & $FF, $00
floor_walker_right_template:
  floor_walker_record $08, $80
