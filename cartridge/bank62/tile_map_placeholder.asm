; PLACEHOLDERS of the monochrome model's variants that the home bank's
; far calls reach: each returns at once.

; Monochrome model: a tile map into 9800.
  org $4000
  ret
