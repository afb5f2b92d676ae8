; PLACEHOLDERS of the further screens and scenes that the home bank's
; far calls reach: each returns at once.

; The screens of bank 22: a screen of game state 3, screen loaders and the
; level's tile rows.
  org $4000
  ret
  org $40CB
  ret
  org $41F0
  ret
  org $427D
  ret
  org $42E9
  ret
