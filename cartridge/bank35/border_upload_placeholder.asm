; PLACEHOLDER of the Super Quorvel border upload at start-up that the home bank's
; far call reaches: it returns at once.
  org $4000
  ret
