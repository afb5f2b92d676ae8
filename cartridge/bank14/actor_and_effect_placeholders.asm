; PLACEHOLDERS of the raster effects of bank 14 that the home bank's far calls
; reach: each returns at once.

; A bank-14 screen's set-up, the raster-effect sequences, the Super Quorvel
; border of a scene screen and the colour model's palette effects.
  org $4F54
  ret
  org $5116
  ret
  org $51A2
  ret
  org $5273
  ret
  org $6EC7
  ret
