; PLACEHOLDERS of the level-selection map that the home bank's
; far calls reach: each returns at once.

; Per-frame checks of progress mode 2.
  org $671E
  ret
