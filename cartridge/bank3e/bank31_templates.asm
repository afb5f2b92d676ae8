; The level templates of the kinds of bank 31 (format as in
; bank32_templates.asm): the stunnable idler; the alerted pacers of types
; 0x1D and 0x10, which share one frame table; the drifters moving left with
; frame 0 and right with frame 2, the flickering circler, then the sideways
; and upright patrols and the wobbling circler, which differ in their type.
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
