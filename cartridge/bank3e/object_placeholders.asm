; PLACEHOLDER of the object-set loader of bank 3E that the home bank's far
; call reaches: it returns at once.

; Object set A.
  org $419C
  ret
