; PLACEHOLDERS of home-bank services that the home bank's routines call: each
; returns at once, doing nothing.

; The two-plane run-length decoder into 9500-97FF, HL = the stream.
  org $19C7
decode_two_plane_tiles:
  ret

; The animated tiles' first frame.
  org $1038
load_anim_tiles:
  ret

; Object set A: its sprite tiles and templates.
  org $37E9
load_object_set:
  ret

; The LCD switch-off in VBlank: leaves the LCD as it is.
  org $1FB1
switch_lcd_off:
  ret
