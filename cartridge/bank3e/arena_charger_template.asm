; The template of the charger of type 0x3D, the arena opponent of bank 33
; that charges along the floor and crashes into the arena's walls (format as
; in bank32_templates.asm).

  org $461F
arena_charger_template:
  level_kind_template $3D, $9A, -30 & $FF, $00, $00, $6171, $14, arena_charger_init
