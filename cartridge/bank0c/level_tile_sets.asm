; Synthetic level tile sets: two-plane run-length streams (the even
; bytes of the window first, then the odd ones). Tile set 1 fills 9000-94FF:
; the four animated tiles, the blank tile 4 that air is drawn with, then
; patterned tiles; tile set 2 fills 9500-97FF and tile set 3 8A00-8BFF with
; patterned tiles; the graphics sets' tile set 2 has a pattern of its own.

  org $4000
level_tiles1_colour:
  db $20, $3C, $08, $00, $7F, $FF, $7F, $FF, $7F, $FF, $7F, $FF, $5C, $FF   ; the low bit planes
  db $20, $42, $08, $00, $7F, $55, $7F, $55, $7F, $55, $7F, $55, $5C, $55   ; the high bit planes
  db $00
level_tiles2_colour:
  db $7F, $0F, $7F, $0F, $7F, $0F, $03, $0F   ; the low bit planes
  db $7F, $F0, $7F, $F0, $7F, $F0, $03, $F0   ; the high bit planes
  db $00
level_tiles3_colour:
  db $7F, $AA, $7F, $AA, $02, $AA   ; the low bit planes
  db $7F, $CC, $7F, $CC, $02, $CC   ; the high bit planes
  db $00
alternative_tiles2_colour:
  db $7F, $33, $7F, $33, $7F, $33, $03, $33   ; the low bit planes
  db $7F, $99, $7F, $99, $7F, $99, $03, $99   ; the high bit planes
  db $00
