; The template of the dropper of type 0x3E, the arena opponent of bank 33
; that drops from above the view (format as in bank32_templates.asm).

  org $4629
arena_dropper_template:
  level_kind_template $3E, $9B, -20 & $FF, $14, $00, $67B5, $15, arena_dropper_init
