; The level templates of bank 31's spawner of leapers (type 0x16), whose
; variant its start gives, and rising grabbers of types 0x18 and 0x11; the
; leapers' child records, which differ in the variant (h_leaper_high).
  org $43DB
leaping_spawner_template:
  level_kind_template $16, $10, $00, $00, $00, $4000, $01, $6436
high_leaping_spawner_template:
  level_kind_template $16, $10, $00, $00, $00, $4000, $01, $6432

  org $43F9
rising_grabber_template:
  level_kind_template $18, $16, -14 & $FF, $00, $06, $538A, $01, $67AF
short_rising_grabber_template:
  level_kind_template $11, $16, -14 & $FF, $00, $06, $538A, $01, $67AF

; A leaper at its spawner's position, rising first (state 0x2D), 26 updates
; of leap in h_obj_countdown.
leaper_record_of_variant macro variant
  db $16, $00, $0F, -13 & $FF, 0, -6 & $FF, 5
  db $10, $05
  dw $5243
  db $0B, $00, $1A, variant, $00, $00, $00, $2D
  dw $6541
  endm

  org $4BE5
leaper_record:
  leaper_record_of_variant 0
high_leaper_record:
  leaper_record_of_variant 1
