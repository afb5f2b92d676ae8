; The records of the type-0x47 object that the defeated type-0x44 object of
; bank 34 releases at its own position (format as in child_templates.asm,
; without an offset): frames 0x0E/0x0F of the type-0x44 object's frame
; table, 30 updates of waiting, moving toward decreasing X (4D89) or
; increasing X (4D9E).
  org $4D89
stager_release_leftward_record:
  db $47, $00, $10, 0, 0, 0, 0, $0E, $02
  dw $7492
  db $07, $00, $1E, $00, $00, $00, $00, $00
  dw stager_release
stager_release_rightward_record:
  db $47, $00, $10, 0, 0, 0, 0, $0E, $02
  dw $7492
  db $07, $00, $1E, $00, $00, $00, $80, $00
  dw stager_release
