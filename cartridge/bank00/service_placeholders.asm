; PLACEHOLDERS of home-bank services that the home bank's routines call: each
; returns at once, doing nothing.

; The two-plane run-length decoder into 9500-97FF, HL = the stream.
  org $19C7
decode_two_plane_tiles:
  ret

; The colour palettes of the level's palette set A.
  org $3092
load_level_palettes:
  ret

; Object set A: its sprite tiles and templates.
  org $37E9
load_object_set:
  ret

; The LCD switch-off in VBlank: leaves the LCD as it is.
  org $1FB1
switch_lcd_off:
  ret

; The services that the far calls reach.
; The metasprite drawer: HL = the frame-pointer table of the mapped bank.
  org $04CE
draw_metasprite:
  ret

; The two-plane run-length decoders: HL = the stream, into 8000-97FF, 8A00-8BFF
; and 9000-94FF.
  org $1783
decode_two_plane_tiles_8000:
  ret
  org $18A5
decode_two_plane_tiles_8a00:
  ret
  org $198D
decode_two_plane_tiles_9000:
  ret

; The copy of BC bytes from HL to DE.
  org $1ABE
copy_bytes:
  ret

; The run-length byte decoder from HL to BC.
  org $1F94
decode_run_length:
  ret

; The BG and OBJ palettes from HL in bank w_load_bank.
  org $2D56
load_bg_palettes:
  ret
  org $2DF1
load_obj_palettes:
  ret
