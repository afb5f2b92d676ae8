; SYNTHETIC backgrounds of game state 0's screens on the colour model: the
; palettes, the shared tile set and the tile and attribute maps of the two
; loaders, each map a run-length stream of 1024 cells (32 x 32, row by row;
; 00:2BCC) of the stream size its place holds, its long runs split into
; shorter ones. Loader A's backdrop: the title in letters under two clouds, hills,
; grass and ground, and a bordered strip of ground at 9C00; loader B's: a
; tower on the moor under stars, and a bordered panel at 9C00. BG palettes:
; 0 the border's ground, 1 the sky, 2 hills or tower, 3 grass and ground,
; 4 the title, 5 the border.

  org $4361
title_bg_palettes:
  rgb 20, 28, 31
  rgb 14, 10, 4
  rgb 9, 6, 2
  rgb 4, 2, 0
  rgb 20, 28, 31
  rgb 31, 31, 31
  rgb 22, 24, 28
  rgb 6, 8, 16
  rgb 20, 28, 31
  rgb 16, 28, 12
  rgb 6, 20, 6
  rgb 2, 10, 2
  rgb 20, 28, 31
  rgb 12, 26, 8
  rgb 16, 11, 5
  rgb 7, 4, 1
  rgb 20, 28, 31
  rgb 31, 31, 31
  rgb 31, 18, 4
  rgb 18, 2, 2
  rgb 14, 10, 4
  rgb 31, 26, 12
  rgb 22, 16, 6
  rgb 4, 2, 0
  ds 16

title_obj_palettes:
  rgb 31, 31, 31
  rgb 31, 24, 18
  rgb 24, 6, 6
  rgb 4, 2, 2
  rgb 31, 31, 31
  rgb 18, 24, 31
  rgb 4, 10, 28
  rgb 2, 2, 8
  rgb 31, 31, 31
  rgb 31, 28, 10
  rgb 20, 14, 0
  rgb 6, 4, 0
  rgb 31, 31, 31
  rgb 22, 30, 18
  rgb 6, 18, 6
  rgb 2, 6, 2
  ds 32

game_state_0_tiles:
  incbin "screen_tiles_22_43e1.bin"

title_map_9800:
  db $09, $7F, $08, $7F, $09, $7F, $08, $7F, $09, $7F, $08, $7F, $08, $7F, $08, $7F
  db $82, $E0, $E1, $08, $7F, $82, $E0, $E1, $0B, $7F, $0B, $7F, $0B, $7F, $0A, $7F
  db $0B, $7F, $0B, $7F, $0B, $7F, $0A, $7F, $87, $D0, $D1, $D2, $D3, $D4, $D5, $D6
  db $02, $D1, $81, $D5, $08, $7F, $08, $7F, $08, $7F, $07, $7F, $08, $7F, $07, $7F
  db $08, $7F, $07, $7F, $08, $7F, $07, $7F, $08, $7F, $07, $7F, $08, $7F, $07, $7F
  db $08, $7F, $07, $7F, $82, $E0, $E1, $0E, $7F, $0E, $7F, $0E, $7F, $0D, $7F, $81
  db $E2, $04, $E3, $81, $E4, $04, $7F, $81, $E2, $06, $E3, $81, $E4, $0D, $7F, $0A
  db $E5, $0A, $E5, $0C, $7F, $0A, $E6, $0A, $E6, $0C, $7F, $0A, $E6, $0A, $E6, $0C
  db $7F, $0A, $E6, $0A, $E6, $0C, $7F, $0A, $E6, $0A, $E6, $0C, $7F, $0A, $E6, $0A
  db $E6, $82, $7F, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F
  db $08, $7F, $07, $7F, $08, $7F, $08, $7F, $08, $7F, $07, $7F, $08, $7F, $08, $7F
  db $08, $7F, $07, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F
  db $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F
  db $08, $7F, $07, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F
  db $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F, $08, $7F
  db $0F, $7F, $0A, $7F, $0A, $7F, $0A, $7F, $0A, $7F, $0A, $7F, $0A, $7F, $0A, $7F
  db $09, $7F, $00
title_attributes_9800:
  db $10, $01, $10, $01, $10, $01, $10, $01, $10, $01, $10, $01, $10, $01, $0F, $01
  db $0A, $01, $09, $01, $0A, $01, $09, $01, $0A, $04, $10, $01, $10, $01, $10, $01
  db $10, $01, $10, $01, $10, $01, $10, $01, $0F, $01, $0D, $01, $0C, $01, $0D, $01
  db $0C, $01, $0A, $02, $0A, $02, $0C, $01, $0A, $03, $0A, $03, $0C, $01, $0A, $03
  db $0A, $03, $0C, $01, $0A, $03, $0A, $03, $0C, $01, $0A, $03, $0A, $03, $0C, $01
  db $0A, $03, $0A, $03, $0C, $01, $0A, $03, $0A, $03, $10, $01, $10, $01, $10, $01
  db $10, $01, $10, $01, $10, $01, $10, $01, $0F, $01, $10, $01, $10, $01, $10, $01
  db $10, $01, $10, $01, $10, $01, $10, $01, $0F, $01, $10, $01, $10, $01, $10, $01
  db $10, $01, $10, $01, $10, $01, $10, $01, $0F, $01, $0A, $01, $0A, $01, $0A, $01
  db $0A, $01, $0A, $01, $0A, $01, $0A, $01, $09, $01, $00

  org $5842
intro_bg_palettes:
  rgb 4, 4, 12
  rgb 14, 10, 4
  rgb 9, 6, 2
  rgb 4, 2, 0
  rgb 4, 4, 12
  rgb 31, 30, 16
  rgb 14, 14, 20
  rgb 0, 0, 4
  rgb 4, 4, 12
  rgb 31, 26, 8
  rgb 14, 14, 16
  rgb 2, 2, 4
  rgb 4, 4, 12
  rgb 8, 14, 6
  rgb 10, 7, 3
  rgb 3, 2, 1
  ds 8
  rgb 14, 10, 4
  rgb 31, 26, 12
  rgb 22, 16, 6
  rgb 4, 2, 0
  ds 16

intro_obj_palettes:
  rgb 31, 31, 31
  rgb 31, 24, 18
  rgb 24, 6, 6
  rgb 4, 2, 2
  rgb 31, 31, 31
  rgb 18, 24, 31
  rgb 4, 10, 28
  rgb 2, 2, 8
  rgb 0, 0, 0
  rgb 0, 0, 0
  rgb 0, 0, 0
  rgb 0, 0, 0
  rgb 31, 31, 31
  rgb 22, 30, 18
  rgb 6, 18, 6
  rgb 2, 6, 2
  ds 32

; Colour data in palette form that no routine reads: the intro's sky at
; dawn.
unused_dawn_palettes:
  rgb 28, 20, 16
  rgb 31, 31, 20
  rgb 20, 16, 20
  rgb 6, 4, 8
  ds 56

  org $5B42
intro_map_9800:
  intro_map_9800_cells
intro_attributes_9800:
  db $82, $01, $01, $10, $01, $10, $01, $10, $01, $0F, $01, $10, $01, $0F, $01, $10
  db $01, $0F, $01, $0A, $01, $09, $01, $09, $01, $09, $01, $09, $01, $09, $01, $09
  db $01, $09, $01, $02, $02, $0F, $01, $0F, $01, $02, $02, $0F, $01, $0F, $01, $02
  db $02, $0F, $01, $0F, $01, $02, $02, $0F, $01, $0F, $01, $02, $02, $0F, $01, $0F
  db $01, $02, $02, $0B, $01, $0B, $01, $0A, $03, $0A, $03, $0C, $01, $0A, $03, $0A
  db $03, $0C, $01, $0A, $03, $0A, $03, $0C, $01, $0A, $03, $0A, $03, $0C, $01, $0A
  db $03, $0A, $03, $0C, $01, $0A, $03, $0A, $03, $10, $01, $10, $01, $10, $01, $10
  db $01, $10, $01, $10, $01, $10, $01, $0F, $01, $10, $01, $10, $01, $10, $01, $10
  db $01, $10, $01, $10, $01, $10, $01, $0F, $01, $10, $01, $10, $01, $10, $01, $10
  db $01, $10, $01, $10, $01, $10, $01, $0F, $01, $0A, $01, $0A, $01, $0A, $01, $0A
  db $01, $0A, $01, $0A, $01, $0A, $01, $09, $01, $00
intro_map_9c00:
  intro_map_9c00_cells
intro_attributes_9c00:
  db $14, $05, $20, $00, $20, $00, $3F, $00, $40, $00, $3F, $00, $40, $00, $3F, $00
  db $40, $00, $3F, $00, $40, $00, $3F, $00, $40, $00, $3F, $00, $40, $00, $3F, $00
  db $3A, $00, $39, $00, $00
title_map_9c00:
  db $14, $EB, $0C, $7F, $14, $E6, $0C, $7F, $14, $E6, $0C, $7F, $14, $E6, $82, $7F
  db $7F, $3F, $7F, $3E, $7F, $20, $7F, $20, $7F, $3F, $7F, $20, $7F, $20, $7F, $3F
  db $7F, $20, $7F, $20, $7F, $3F, $7F, $40, $7F, $3F, $7F, $40, $7F, $3F, $7F, $40
  db $7F, $3F, $7F, $13, $7F, $00
title_attributes_9c00:
  db $14, $05, $40, $00, $3F, $00, $40, $00, $3F, $00, $40, $00, $3F, $00, $40, $00
  db $3F, $00, $7F, $00, $7F, $00, $7F, $00, $73, $00, $00

; Bytes that no routine reads. Nothing calls, jumps or points here; the one
; instruction kept is a call of the bank-2F metasprite drawer at 5DC1, the
; drawer's only caller.
  org $5D9C
unreached_metasprite_draw:
  ds 37
  call draw_bank2f_metasprite
  ret
