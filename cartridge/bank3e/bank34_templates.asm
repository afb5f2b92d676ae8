; The templates of the object types of bank 34 (format as in
; bank32_templates.asm) and of their children (as in child_templates.asm,
; without an offset).

; The walker of types 0x40 and 0x41, ten hits left.
  org $463D
heavy_walker_template:
  level_kind_template $40, $90, -24 & $FF, $00, $00, $7143, $0A, heavy_walker_init
second_heavy_walker_template:
  level_kind_template $41, $90, -24 & $FF, $00, $00, $7143, $0A, heavy_walker_init

; The level-end trigger of types 0x4A and 0x4B.
  org $4543
level_end_trigger_template:
  level_kind_template $4A, $B1, -32 & $FF, $00, $06, $6AFC, $01, level_end_trigger_init
second_level_end_trigger_template:
  level_kind_template $4B, $B1, -32 & $FF, $00, $06, $6AFC, $01, level_end_trigger_init

; The child: contact kind $1C, an empty box, frames from 8 of table $4993,
; its climb counted from 9 and its 36 updates to the level's end.
level_end_child_record macro type
  db type, $00, $1C, 0, 0, 0, 0
  db $08, $07
  dw $4993
  db $04, $09, $24, $00, $00, $00, $00, $00
  dw level_end_child
  endm

  org $4C8D
level_end_child_template:
  level_end_child_record $40
second_level_end_child_template:
  level_end_child_record $41
