; The level templates of bank 31's patrolling walker (type 0x15) and
; charging patroller (type 0x19), format as in bank32_templates.asm.
  org $43D1
patrolling_walker_template:
  level_kind_template $15, $99, -17 & $FF, $00, $05, $50BB, $01, $5E15

  org $440D
charging_patroller_template:
  level_kind_template $19, $17, -12 & $FF, $00, $06, $5624, $01, $6960
