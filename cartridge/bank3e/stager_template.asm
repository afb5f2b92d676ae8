; The level template of the type-0x44 object of bank 34 (format as in
; bank32_templates.asm): contact kind $1C, five hits.
  org $4679
stager_template:
  level_kind_template $44, $1C, -16 & $FF, $15, $05, $7492, STAGER_HITS, stager_start
