; PLACEHOLDERS of the further screens and scenes that the home bank's
; far calls reach: each returns at once.

; Game state 9.
  org $4000
  ret
