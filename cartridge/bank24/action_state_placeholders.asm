; PLACEHOLDERS of the player's action states 0x80-0xAE that the home bank's
; far calls reach: each returns at once.

; The player's action states 0x80-0xAE: their dispatcher, state entries and
; the animation step.
  org $4000
  ret
  org $41AE
  ret
  org $42F6
  ret
  org $440C
  ret
  org $47E1
  ret
