; The level template of bank 31's patrolling walker (type 0x15), format as in
; bank32_templates.asm.
  org $43D1
patrolling_walker_template:
  level_kind_template $15, $99, -17 & $FF, $00, $05, $50BB, $01, $5E15

