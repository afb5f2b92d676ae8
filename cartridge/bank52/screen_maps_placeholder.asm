; PLACEHOLDER of the monochrome model's screen tile-map loader that the home
; bank's far call reaches: it returns at once.
  org $4000
  ret
