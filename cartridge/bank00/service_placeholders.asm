; PLACEHOLDERS of home-bank services that the home bank's routines call: each
; returns at once, doing nothing.

; The colour palettes of the level's palette set A.
  org $3092
load_level_palettes:
  ret

; The animated tiles' first frame.
  org $1038
load_anim_tiles:
  ret

; Object set A: its sprite tiles and templates.
  org $37E9
load_object_set:
  ret
