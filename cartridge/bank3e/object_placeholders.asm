; PLACEHOLDER of the offset child spawn of bank 3E that the home bank's far
; call reaches: it returns at once.

; A child object at an offset.
  org $40E1
  ret
