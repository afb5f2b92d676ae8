; The level templates of the kinds of bank 31 (format as in
; bank32_templates.asm): the vanishing idler; the stunnable idler; the alerted pacers of types
; 0x1D and 0x10, which share one frame table; the drifters moving left with
; frame 0 and right with frame 2, the flickering circler, then the sideways
; and upright patrols and the wobbling circler, which differ in their type.
  org $43EF
vanishing_idler_template:
  level_kind_template $17, $21, -13 & $FF, $00, $05, $531F, $01, $6611

  org $4417
stunnable_idler_template:
  level_kind_template $1A, $1C, -8 & $FF, $00, $06, $5710, $01, $6D50

  org $4467
pacer_template:
  level_kind_template $1D, $10, $00, $00, $06, $5DFC, $01, $7933
lower_pacer_template:
  level_kind_template $10, $10, $00, $00, $06, $5DFC, $01, $7933

  org $44D5
drifter_left_template:
  level_kind_template $1E, $26, -12 & $FF, $00, $07, $692F, $01, $7A69
drifter_right_template:
  level_kind_template $1E, $26, -12 & $FF, $02, $07, $692F, $81, $7A69
flickering_circler_template:
  level_kind_template $10, $26, -12 & $FF, $00, $07, $692F, $01, $7AFF
sideways_patrol_template:
  level_kind_template $1F, $14, -10 & $FF, $00, $07, $695B, $01, $7B5B
upright_patrol_template:
  level_kind_template $11, $14, -10 & $FF, $00, $07, $695B, $01, $7B5B
wobbling_circler_template:
  level_kind_template $10, $14, -10 & $FF, $00, $07, $695B, $01, $7B5B

; The falling ledges, narrow (frame 0) and wide (frame 3), with two frame
; tables.
  org $4575
narrow_ledge_template:
  level_kind_template $17, $0A, -16 & $FF, $00, $03, $708F, $01, $7C11
wide_ledge_template:
  level_kind_template $17, $0A, -16 & $FF, $03, $03, $708F, $01, $7C07
second_narrow_ledge_template:
  level_kind_template $17, $0A, -16 & $FF, $00, $03, $70E9, $01, $7C11
second_wide_ledge_template:
  level_kind_template $17, $0A, -16 & $FF, $03, $03, $70E9, $01, $7C07
