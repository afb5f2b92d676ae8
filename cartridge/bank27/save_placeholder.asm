; PLACEHOLDERS of the save data that the home bank's
; far calls reach: each returns at once.

; The journaled save of the progress record.
  org $4948
  ret
