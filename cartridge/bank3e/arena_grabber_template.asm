; The template of the grabber of type 0x3C, the arena opponent of bank 33
; that grabs and throws the player (format as in bank32_templates.asm).

  org $4615
arena_grabber_template:
  level_kind_template $3C, $98, -20 & $FF, $00, $05, $5DDB, $15, arena_grabber_init
