; PLACEHOLDERS of the background streaming of bank 0B that the home bank's far
; calls reach: each returns at once.

; The streaming service, a new column's cells, the tile-map address of the
; streaming camera, and the column's level-placed objects.
  org $4000
  ret
  org $406F
  ret
  org $437C
  ret
  org $43CD
  ret
