; PLACEHOLDER of the colour model's family-3 screen that the home bank's far
; call reaches: it returns at once.
  org $4000
  ret
