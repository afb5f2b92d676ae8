; PLACEHOLDERS of the player's action states 0xB0-0xEA that the home bank's
; far calls reach: each returns at once.

; Routines of the player's action states 0xB0-0xEA.
  org $51FA
  ret
  org $5400
  ret
  org $5BE2
  ret
