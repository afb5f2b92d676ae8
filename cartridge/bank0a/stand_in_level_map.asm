; The stand-in level map: 48 rows of 160 block codes, all 0 but for the
; marker blocks (0x80) of the entries of the stand-in's lists: row 8 column 5
; (level 1), row 24 column 4 and row 40 column 0x13 (level 0 and the others).
; Run-length streams as 00:2249 and 00:22A1 read them.

  org $7100
stand_in_level_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $0F, $00, $81, $80, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $12, $00, $81, $80, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $22, $00, $81, $80
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $75, $00, $00

; The entries' kinds at the markers: 1 at row 8, 2 at row 24, 0 at row 40.
stand_in_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $07, $00, $81, $01, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $09, $00, $81, $20, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $0C, $00, $00
