; PLACEHOLDERS of the further screens and scenes that the home bank's
; far calls reach: each returns at once.

; The screens of bank 22: screen loaders.
  org $427D
  ret
  org $42E9
  ret
