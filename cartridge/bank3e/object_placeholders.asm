; PLACEHOLDERS of the offset child spawn and the object-set loader of bank 3E
; that the home bank's far calls reach: each returns at once.

; A child object at an offset.
  org $40E1
  ret

; Object set A.
  org $419C
  ret
