; PLACEHOLDERS of home-bank services that the home bank's routines call: each
; returns at once, doing nothing.

; The colour palettes of the level's palette set A.
  org $3092
load_level_palettes:
  ret

; Object set A: its sprite tiles and templates.
  org $37E9
load_object_set:
  ret

; The BG and OBJ palettes from HL in bank w_load_bank, which the far calls reach.
  org $2D56
load_bg_palettes:
  ret
  org $2DF1
load_obj_palettes:
  ret
