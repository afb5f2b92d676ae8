; The two-plane run-length tile decoders, back to back, one per destination
; window; the stream is read from HL in whatever bank is mapped, the bytes go
; to the VRAM bank VBK selects (the WRAM bank SVBK selects for DC00-DFFF).

  org $1783
decode_tiles_8000_97ff:
.start_page = $80
.end_page = $98
  include "two_plane_decoder.inc"

decode_tiles_8c00_8dff:
.start_page = $8C
.end_page = $8E
  include "two_plane_decoder.inc"

decode_tiles_8000_89ff:
.start_page = $80
.end_page = $8A
  include "two_plane_decoder.inc"

decode_tiles_8000_83ff:
.start_page = $80
.end_page = $84
  include "two_plane_decoder.inc"

decode_alt_tileset:
.start_page = high(w_alt_tileset)
.end_page = $E0
  include "two_plane_decoder.inc"

decode_tiles_8a00_8bff:
.start_page = $8A
.end_page = $8C
  include "two_plane_decoder.inc"

decode_tiles_8a00_8fff:
.start_page = $8A
.end_page = $90
  include "two_plane_decoder.inc"

decode_tiles_8e00_8fff:
.start_page = $8E
.end_page = $90
  include "two_plane_decoder.inc"

decode_tiles_9000_97ff:
.start_page = $90
.end_page = $98
  include "two_plane_decoder.inc"

decode_tiles_9000_94ff:
.start_page = $90
.end_page = $95
  include "two_plane_decoder.inc"

decode_tiles_9500_97ff:
.start_page = $95
.end_page = $98
  include "two_plane_decoder.inc"
