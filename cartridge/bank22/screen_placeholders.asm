; PLACEHOLDERS of the further screens and scenes that the home bank's
; far calls reach: each returns at once.

; The level's tile rows.
  org $41F0
  ret
