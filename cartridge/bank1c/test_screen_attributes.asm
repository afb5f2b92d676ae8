; The test screen's attribute map (SCAFFOLDING, with the screen): 18 rows of 20
; tiles, four palette numbers a byte (the leftmost in bits 7-6); stripes of
; palettes 0-3, reversed on every other row.
  org $4AEA
test_screen_attributes:
  db $1B, $1B, $1B, $1B, $1B
  db $E4, $E4, $E4, $E4, $E4
  db $1B, $1B, $1B, $1B, $1B
  db $E4, $E4, $E4, $E4, $E4
  db $1B, $1B, $1B, $1B, $1B
  db $E4, $E4, $E4, $E4, $E4
  db $1B, $1B, $1B, $1B, $1B
  db $E4, $E4, $E4, $E4, $E4
  db $1B, $1B, $1B, $1B, $1B
  db $E4, $E4, $E4, $E4, $E4
  db $1B, $1B, $1B, $1B, $1B
  db $E4, $E4, $E4, $E4, $E4
  db $1B, $1B, $1B, $1B, $1B
  db $E4, $E4, $E4, $E4, $E4
  db $1B, $1B, $1B, $1B, $1B
  db $E4, $E4, $E4, $E4, $E4
  db $1B, $1B, $1B, $1B, $1B
  db $E4, $E4, $E4, $E4, $E4
