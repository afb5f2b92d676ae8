; PLACEHOLDERS of the further screens and scenes that the home bank's
; far calls reach: each returns at once.

; Screen set-ups of bank 3F.
  org $645D
  ret
  org $6485
  ret
