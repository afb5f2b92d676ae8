; The level templates of the lifting pair, the hovering droppers and the
; falling blocks of bank 31 (format as in bank32_templates.asm), and the
; spawn record of the pair's lower block (as in bank33_templates.asm).

  org $4395
lifting_pair_template:
  level_kind_template $12, $10, -18 & $FF, $08, $05, $4E02, $01, $4D86
dropper_template:
  level_kind_template $12, $0D, -18 & $FF, $08, $05, $4E02, $01, $527F
second_dropper_template:
  level_kind_template $12, $0E, -18 & $FF, $08, $05, $4E02, $01, $5282
falling_block_template:
  level_kind_template $13, $8A, $00, $0F, $00, $4E02, $01, $553E
second_falling_block_template:
  level_kind_template $13, $8A, $00, $0F, $00, $4E02, $01, $5541

; The lower block, 28 pixels below the pair's upper part.
  org $4700
lifted_block_record:
  bank33_child_record $1C, 0, $13, $00, $8A, $00, $1B, -18 & $FF, $01, $00, $06, $4E02, 0, 0, 0, $00, $50D2
