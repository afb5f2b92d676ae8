; SYNTHETIC data of game state 16's two screens in bank 3F: their tile
; graphics (graphics/game_state_16_screens.tiles, each screen with colour
; indices of its own), tile maps, the second screen's attribute map and the
; palettes. Both maps frame the visible 20x18 cells in a box (tiles 20-27) with
; a blank right and lower border (tile FF, all colour 0); the menu's box is
; dotted (29) above row 8 and filled (28) below, the second screen's filled
; with a checkered panel in rows 4-13, columns 4-15. The streams take their
; exact sizes from more, shorter runs.

; Tiles 8000-8FFF of the menu screen; the decode of its last bytes as
; instructions runs into the set-up behind it.
  org $5744
menu_screen_tiles:
  incbin "screen_tiles_3f_5744.bin"

; Tiles 8000-8FFF of the second screen.
  org $64AE
second_screen_tiles:
  incbin "screen_tiles_3f_64ae.bin"

; The menu's tile map, 1024 cells in 346 bytes.
  org $6C97
menu_screen_tile_map:
  db $81, $20, $82, $21, $21, $08, $21, $08, $21, $81, $22, $06, $FF, $06, $FF, $81
  db $23, $04, $29, $05, $29, $04, $29, $05, $29, $81, $24, $06, $FF, $06, $FF, $81
  db $23, $09, $29, $09, $29, $81, $24, $06, $FF, $06, $FF, $81, $23, $09, $29, $09
  db $29, $81, $24, $06, $FF, $06, $FF, $81, $23, $09, $29, $09, $29, $81, $24, $06
  db $FF, $06, $FF, $81, $23, $09, $29, $09, $29, $81, $24, $06, $FF, $06, $FF, $81
  db $23, $09, $29, $09, $29, $81, $24, $06, $FF, $06, $FF, $81, $23, $09, $29, $09
  db $29, $81, $24, $06, $FF, $06, $FF, $81, $23, $09, $28, $09, $28, $81, $24, $06
  db $FF, $06, $FF, $81, $23, $09, $28, $09, $28, $81, $24, $06, $FF, $06, $FF, $81
  db $23, $09, $28, $09, $28, $81, $24, $06, $FF, $06, $FF, $81, $23, $09, $28, $09
  db $28, $81, $24, $06, $FF, $06, $FF, $81, $23, $09, $28, $09, $28, $81, $24, $06
  db $FF, $06, $FF, $81, $23, $09, $28, $09, $28, $81, $24, $06, $FF, $06, $FF, $81
  db $23, $09, $28, $09, $28, $81, $24, $06, $FF, $06, $FF, $81, $23, $09, $28, $09
  db $28, $81, $24, $06, $FF, $06, $FF, $81, $23, $09, $28, $09, $28, $81, $24, $06
  db $FF, $06, $FF, $81, $25, $09, $26, $09, $26, $81, $27, $07, $FF, $08, $FF, $08
  db $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08
  db $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $07, $FF, $08, $FF, $08
  db $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08
  db $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $07, $FF, $08, $FF, $08
  db $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08
  db $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $09, $FF, $05, $FF, $05
  db $FF, $05, $FF, $05, $FF, $05, $FF, $05, $FF, $05, $FF, $05, $FF, $05, $FF, $05
  db $FF, $05, $FF, $05, $FF, $05, $FF, $05, $FF, $00

; The second screen's tile map, 1024 cells in 392 bytes.
second_screen_tile_map:
  db $81, $20, $82, $21, $21, $08, $21, $08, $21, $81, $22, $0C, $FF, $81, $23, $09
  db $28, $09, $28, $81, $24, $0C, $FF, $81, $23, $09, $28, $09, $28, $81, $24, $0C
  db $FF, $81, $23, $09, $28, $09, $28, $81, $24, $0C, $FF, $81, $23, $03, $28, $8B
  db $29, $28, $29, $28, $29, $28, $29, $28, $29, $28, $29, $04, $28, $81, $24, $0C
  db $FF, $81, $23, $04, $28, $8B, $29, $28, $29, $28, $29, $28, $29, $28, $29, $28
  db $29, $03, $28, $81, $24, $0C, $FF, $81, $23, $03, $28, $8B, $29, $28, $29, $28
  db $29, $28, $29, $28, $29, $28, $29, $04, $28, $81, $24, $0C, $FF, $81, $23, $04
  db $28, $8B, $29, $28, $29, $28, $29, $28, $29, $28, $29, $28, $29, $03, $28, $81
  db $24, $0C, $FF, $81, $23, $03, $28, $8B, $29, $28, $29, $28, $29, $28, $29, $28
  db $29, $28, $29, $04, $28, $81, $24, $0C, $FF, $81, $23, $04, $28, $8B, $29, $28
  db $29, $28, $29, $28, $29, $28, $29, $28, $29, $03, $28, $81, $24, $0C, $FF, $81
  db $23, $03, $28, $8B, $29, $28, $29, $28, $29, $28, $29, $28, $29, $28, $29, $04
  db $28, $81, $24, $0C, $FF, $81, $23, $04, $28, $8B, $29, $28, $29, $28, $29, $28
  db $29, $28, $29, $28, $29, $03, $28, $81, $24, $0C, $FF, $81, $23, $03, $28, $8B
  db $29, $28, $29, $28, $29, $28, $29, $28, $29, $28, $29, $04, $28, $81, $24, $0C
  db $FF, $81, $23, $04, $28, $8B, $29, $28, $29, $28, $29, $28, $29, $28, $29, $28
  db $29, $03, $28, $81, $24, $0C, $FF, $81, $23, $09, $28, $09, $28, $81, $24, $0C
  db $FF, $81, $23, $09, $28, $09, $28, $81, $24, $0C, $FF, $81, $23, $09, $28, $09
  db $28, $81, $24, $0C, $FF, $81, $25, $09, $26, $09, $26, $81, $27, $0F, $FF, $08
  db $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08
  db $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $0F, $FF, $08, $FF, $08
  db $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08, $FF, $08
  db $FF, $08, $FF, $08, $FF, $10, $FF, $0F, $FF, $10, $FF, $10, $FF, $10, $FF, $10
  db $FF, $10, $FF, $10, $FF, $10, $FF, $09, $FF, $0A, $FF, $0A, $FF, $0A, $FF, $0A
  db $FF, $0A, $FF, $0A, $FF, $0A, $FF, $00

; The second screen's attributes, 1024 cells in 256 bytes: the frame in BG
; palette 1, the panel in 3, the rest in 0.
second_screen_attribute_map:
  db $82, $01, $01, $09, $01, $09, $01, $0C, $00, $81, $01, $09, $00, $09, $00, $81
  db $01, $0C, $00, $81, $01, $09, $00, $09, $00, $81, $01, $0C, $00, $81, $01, $09
  db $00, $09, $00, $81, $01, $0C, $00, $81, $01, $03, $00, $0C, $03, $03, $00, $81
  db $01, $0C, $00, $81, $01, $03, $00, $0C, $03, $03, $00, $81, $01, $0C, $00, $81
  db $01, $03, $00, $0C, $03, $03, $00, $81, $01, $0C, $00, $81, $01, $03, $00, $0C
  db $03, $03, $00, $81, $01, $0C, $00, $81, $01, $03, $00, $0C, $03, $03, $00, $81
  db $01, $0C, $00, $81, $01, $03, $00, $0C, $03, $03, $00, $81, $01, $0C, $00, $81
  db $01, $03, $00, $0C, $03, $03, $00, $81, $01, $0C, $00, $81, $01, $03, $00, $0C
  db $03, $03, $00, $81, $01, $0C, $00, $81, $01, $03, $00, $0C, $03, $03, $00, $81
  db $01, $0C, $00, $81, $01, $03, $00, $0C, $03, $03, $00, $81, $01, $0C, $00, $81
  db $01, $09, $00, $09, $00, $81, $01, $0C, $00, $81, $01, $09, $00, $09, $00, $81
  db $01, $0C, $00, $81, $01, $12, $00, $81, $01, $0C, $00, $0A, $01, $0A, $01, $0F
  db $00, $10, $00, $10, $00, $10, $00, $10, $00, $10, $00, $10, $00, $10, $00, $0F
  db $00, $10, $00, $10, $00, $10, $00, $10, $00, $10, $00, $10, $00, $10, $00, $0F
  db $00, $10, $00, $10, $00, $10, $00, $10, $00, $10, $00, $10, $00, $10, $00, $09
  db $00, $0A, $00, $0A, $00, $0A, $00, $0A, $00, $0A, $00, $0A, $00, $0A, $00, $00

; A palette that nothing of these screens picks: white to black in greys.
grey_palette macro
  rgb 31, 31, 31
  rgb 21, 21, 21
  rgb 10, 10, 10
  rgb 0, 0, 0
  endm

; The menu's BG palettes 0-7 (0 the box, 1 its frame, 2 the counters' panel,
; 3-7 unused greys) and OBJ palettes 0-7 (the records' attribute bytes pick
; 0-4; colour 0 is transparent).
menu_screen_bg_palettes:
  rgb 31, 31, 31
  rgb 24, 28, 31
  rgb 10, 16, 26
  rgb 2, 4, 12
  rgb 31, 31, 24
  rgb 28, 20, 8
  rgb 18, 10, 2
  rgb 6, 2, 0
  rgb 31, 31, 31
  rgb 28, 30, 20
  rgb 8, 20, 6
  rgb 0, 6, 0
  grey_palette
  grey_palette
  grey_palette
  grey_palette
  grey_palette

menu_screen_obj_palettes:
  rgb 31, 31, 31
  rgb 31, 26, 20
  rgb 26, 10, 6
  rgb 4, 2, 2
  rgb 31, 31, 31
  rgb 20, 26, 31
  rgb 4, 10, 28
  rgb 2, 2, 8
  rgb 31, 31, 31
  rgb 24, 31, 20
  rgb 6, 22, 4
  rgb 0, 6, 0
  rgb 31, 31, 31
  rgb 31, 30, 12
  rgb 26, 18, 0
  rgb 8, 4, 0
  rgb 31, 31, 31
  rgb 31, 20, 20
  rgb 28, 2, 2
  rgb 8, 0, 0
  grey_palette
  grey_palette
  grey_palette

; The second screen's BG palettes 0-7 (0 the box, 1 its frame, 3 the panel).
second_screen_bg_palettes:
  rgb 31, 31, 31
  rgb 26, 24, 31
  rgb 14, 10, 24
  rgb 4, 2, 10
  rgb 31, 31, 31
  rgb 30, 24, 14
  rgb 20, 12, 4
  rgb 6, 3, 0
  grey_palette
  rgb 31, 31, 31
  rgb 20, 31, 24
  rgb 4, 20, 10
  rgb 0, 6, 2
  grey_palette
  grey_palette
  grey_palette
  grey_palette
