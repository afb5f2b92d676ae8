; PLACEHOLDERS of the screens of game state 16 that the home bank's
; far calls reach: each returns at once.

; Game state 16.
  org $4000
  ret
