; The level templates of the drifter, the circlers and the patrols of bank
; 31 (format as in bank32_templates.asm): the drifters moving left with
; frame 0 and right with frame 2, the flickering circler, then the sideways
; and upright patrols and the wobbling circler, which differ in their type.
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
