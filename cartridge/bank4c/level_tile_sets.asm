; Synthetic level tile sets of the monochrome model: two-plane run-length streams (the even
; bytes of the window first, then the odd ones). Tile set 1 fills 9000-94FF:
; the four animated tiles, the blank tile 4 that air is drawn with, then
; patterned tiles; tile set 2 fills 9500-97FF and tile set 3 8A00-8BFF with
; patterned tiles; the graphics sets' tile set 2 has a pattern of its own.

  org $4000
level_tiles1_monochrome:
  db $20, $C3, $08, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $5C, $00   ; the low bit planes
  db $20, $BD, $08, $00, $7F, $AA, $7F, $AA, $7F, $AA, $7F, $AA, $5C, $AA   ; the high bit planes
  db $00
level_tiles2_monochrome:
  db $7F, $F0, $7F, $F0, $7F, $F0, $03, $F0   ; the low bit planes
  db $7F, $0F, $7F, $0F, $7F, $0F, $03, $0F   ; the high bit planes
  db $00
level_tiles3_monochrome:
  db $7F, $55, $7F, $55, $02, $55   ; the low bit planes
  db $7F, $33, $7F, $33, $02, $33   ; the high bit planes
  db $00
alternative_tiles2_monochrome:
  db $7F, $CC, $7F, $CC, $7F, $CC, $03, $CC   ; the low bit planes
  db $7F, $66, $7F, $66, $7F, $66, $03, $66   ; the high bit planes
  db $00
