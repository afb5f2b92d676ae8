; PLACEHOLDERS of home-bank services that the home bank's routines call: each
; returns at once, doing nothing.

; Object set A: its sprite tiles and templates.
  org $37E9
load_object_set:
  ret
