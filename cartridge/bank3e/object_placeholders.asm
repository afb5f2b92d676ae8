; PLACEHOLDERS of the object spawns of bank 3E that the home bank's far calls
; reach: each returns at once.

; A child object, a child object at an offset.
  org $409B
  ret
  org $40E1
  ret
