; PLACEHOLDERS of home-bank services that the player's far calls use: each
; returns at once, loading nothing.

; The two-plane run-length decoder into 9500-97FF, HL = the stream.
  org $19C7
decode_two_plane_tiles:
  ret
