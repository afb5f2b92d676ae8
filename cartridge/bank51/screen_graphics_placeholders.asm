; PLACEHOLDERS of the monochrome model's screen graphics loader and of the full
; tile set of both models that the home bank's far calls reach: each returns at
; once.
  org $4000
  ret
  org $67BD
  ret
