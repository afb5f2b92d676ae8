; PLACEHOLDERS of the counter screens that the home bank's
; far calls reach: each returns at once.

; The counter screens of game state 4.
  org $4000
  ret

; The sprites of the bank-13 screens.
  org $4026
  ret
