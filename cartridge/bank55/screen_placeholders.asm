; PLACEHOLDER of the window screen of both models that the home bank's far
; call reaches: it returns at once.
  org $4042
  ret
