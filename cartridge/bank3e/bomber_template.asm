; The template of the bomber of type 0x3F, the arena opponent of bank 33 that
; drops bombs (format as in bank32_templates.asm).

  org $4633
bomber_template:
  level_kind_template $3F, $9E, -32 & $FF, $1A, $06, $6C00, $17, bomber_init
