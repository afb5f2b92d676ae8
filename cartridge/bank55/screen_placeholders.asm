; PLACEHOLDER of the monochrome model's family-3 screen that the home bank's
; far calls reach: it returns at once.
  org $4000
  ret
