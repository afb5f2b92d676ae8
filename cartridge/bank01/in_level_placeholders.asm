; PLACEHOLDERS of the in-level routines of bank 01.

; The object pass over the eight slots: moves no object.
  org $5536
run_objects:
  ret
