; PLACEHOLDERS of the counter screens that the home bank's
; far calls reach: each returns at once.

; The counter screens of game states 4 and 10.
  org $4000
  ret
  org $400E
  ret
