; SYNTHETIC backgrounds of game state 0's screens on the monochrome model:
; the tile set and the tile maps of the two loaders, the same pictures as on
; the colour model, each map a run-length stream of 1024 cells (00:2BCC) of
; the stream size its place holds, its long runs split into shorter ones.

  org $4230
game_state_0_tiles_monochrome:
  incbin "screen_tiles_3f_4230.bin"

intro_map_9800_monochrome:
  intro_map_9800_cells
intro_map_9c00_monochrome:
  intro_map_9c00_cells
title_map_9c00_monochrome:
  db $14, $EB, $0C, $7F, $14, $E6, $0C, $7F, $14, $E6, $0C, $7F, $14, $E6, $82, $7F
  db $7F, $3F, $7F, $3E, $7F, $40, $7F, $3F, $7F, $40, $7F, $3F, $7F, $40, $7F, $3F
  db $7F, $40, $7F, $3F, $7F, $40, $7F, $3F, $7F, $40, $7F, $3F, $7F, $13, $7F, $00
title_map_9800_monochrome:
  db $09, $7F, $08, $7F, $09, $7F, $08, $7F, $09, $7F, $08, $7F, $08, $7F, $08, $7F
  db $82, $E0, $E1, $08, $7F, $82, $E0, $E1, $0B, $7F, $0B, $7F, $0B, $7F, $0A, $7F
  db $0B, $7F, $0B, $7F, $0B, $7F, $0A, $7F, $87, $D0, $D1, $D2, $D3, $D4, $D5, $D6
  db $02, $D1, $81, $D5, $08, $7F, $08, $7F, $08, $7F, $07, $7F, $08, $7F, $07, $7F
  db $08, $7F, $07, $7F, $08, $7F, $07, $7F, $08, $7F, $07, $7F, $0F, $7F, $0F, $7F
  db $82, $E0, $E1, $0E, $7F, $0E, $7F, $0E, $7F, $0D, $7F, $81, $E2, $04, $E3, $81
  db $E4, $04, $7F, $81, $E2, $06, $E3, $81, $E4, $0D, $7F, $0A, $E5, $0A, $E5, $0C
  db $7F, $0A, $E6, $0A, $E6, $0C, $7F, $0A, $E6, $0A, $E6, $0C, $7F, $0A, $E6, $0A
  db $E6, $0C, $7F, $0A, $E6, $0A, $E6, $0C, $7F, $0A, $E6, $0A, $E6, $08, $7F, $08
  db $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08
  db $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $0F, $7F, $08, $7F, $08, $7F, $08
  db $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08
  db $7F, $08, $7F, $08, $7F, $08, $7F, $0F, $7F, $08, $7F, $08, $7F, $08, $7F, $08
  db $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08
  db $7F, $08, $7F, $08, $7F, $0F, $7F, $0A, $7F, $0A, $7F, $0A, $7F, $0A, $7F, $0A
  db $7F, $0A, $7F, $0A, $7F, $09, $7F, $00
