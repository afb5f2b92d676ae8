; The group leader's level template (format as in bank32_templates.asm) and
; the records of the children it leaves (as in child_templates.asm: dy and dx
; first) and of its pop-up child (without an offset).

  org $4651
group_leader_template:
  level_kind_template $42, $9C, -16 & $FF, $14, $00, $6FE5, $01, group_leader_init

; The children: dy, dx from the leader; type, substate, contact kind, box
; (top, bottom, left, right); frame, attribute, frame table; timer, work
; bytes 0-4, counter flags, state; handler.
  org $4A53
group_walker_template:
  db $2C, $78, $41, $00, $9C, -25 & $FF, 0, -16 & $FF, $0F, $06, $06
  dw $6FE5
  db 5, $00, $28, $FF, $FF, $00, $04, $00
  dw group_walker_entrance
group_strike_child_template:
  db $30, 0, $45, $00, $14, -30 & $FF, $0F, -3 & $FF, $02, $1C, $01
  dw $6FE5
  db 6, $00, $3C, $00, $00, $00, $00, $00
  dw group_strike_child
group_dropped_child_template:
  db $0C, 0, $46, $00, $14, -3 & $FF, $02, -3 & $FF, $02, $10, $01
  dw $6FE5
  db 0, $00, $00, $00, $00, $00, $00, $00
  dw group_dropped_child
group_leader_struck_child_template:
  db 0, -1 & $FF, $47, $00, $14, 0, 0, 0, 0, $11, $07
  dw $6FE5
  db 1, $08, $83, $0B, $80, $40, $00, $00
  dw group_struck_child

  org $4D5F
group_leader_popup_template:
  db $44, $00, $10, 0, 0, 0, 0, $1A, $00
  dw $6FE5
  db 0, $00, $A0, $00, $00, $00, $00, $00
  dw group_leader_popup
