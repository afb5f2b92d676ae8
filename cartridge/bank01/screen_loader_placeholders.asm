; PLACEHOLDERS of the screen loaders and sprite drawing that the home bank's
; far calls reach: each returns at once.

; Screen loaders: run-length tile maps into the BG maps.
  org $6375
  ret
  org $639E
  ret
  org $63C7
  ret
  org $62F4
  ret
  org $631D
  ret
  org $6346
  ret

; Level-indexed records and marks of the level chart.
  org $76C5
  ret
  org $74D3
  ret
  org $770A
  ret
