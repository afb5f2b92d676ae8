; PLACEHOLDERS of the monochrome model's family-3 screen and of the window
; screen of both models that the home bank's far calls reach: each returns at
; once.
  org $4000
  ret
  org $4042
  ret
