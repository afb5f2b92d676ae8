; PLACEHOLDER of the monochrome model's screen graphics loader that the home
; bank's far call reaches: it returns at once.
  org $4000
  ret
