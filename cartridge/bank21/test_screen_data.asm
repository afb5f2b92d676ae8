; The test screen's data (SCAFFOLDING, with the screen).

; Tiles 0-3F, two-plane: tile 0 blank, tile 1 solid in colour 3, tile 2 a
; checker in colour 1 (the sprite's), the rest blank.
  org $4100
test_screen_tiles:
  db 8, $00
  db 8, $FF
  db $88, $AA, $55, $AA, $55, $AA, $55, $AA, $55
  db 127, $00
  db 127, $00
  db 127, $00
  db 107, $00
  db 8, $00
  db 8, $FF
  db 8, $00
  db 127, $00
  db 127, $00
  db 127, $00
  db 107, $00

; Tiles A0-BF, the counter's digits among them: every row of tile t holds the
; bits of t in the low plane.
test_screen_digit_tiles:
  db 8, $A0
  db 8, $A1
  db 8, $A2
  db 8, $A3
  db 8, $A4
  db 8, $A5
  db 8, $A6
  db 8, $A7
  db 8, $A8
  db 8, $A9
  db 8, $AA
  db 8, $AB
  db 8, $AC
  db 8, $AD
  db 8, $AE
  db 8, $AF
  db 8, $B0
  db 8, $B1
  db 8, $B2
  db 8, $B3
  db 8, $B4
  db 8, $B5
  db 8, $B6
  db 8, $B7
  db 8, $B8
  db 8, $B9
  db 8, $BA
  db 8, $BB
  db 8, $BC
  db 8, $BD
  db 8, $BE
  db 8, $BF
  db 127, $00
  db 127, $00
  db 2, $00

; The map at 9800: a border row of tile 1 above and below 16 blank rows.
test_screen_map:
  db 32, $01
  db 127, $00
  db 127, $00
  db 127, $00
  db 127, $00
  db 4, $00
  db 32, $01
  db 127, $00
  db 127, $00
  db 127, $00
  db 67, $00
  db 0

; BG palettes 0-3 (greys, reds, greens, blues), again as 4-7.
test_screen_bg_palettes:
  dw $7FFF, $56B5, $294A, $0000
  dw $631F, $319F, $0014, $0008
  dw $63F8, $33EC, $0280, $0100
  dw $7F18, $7D8C, $5000, $2000
  dw $7FFF, $56B5, $294A, $0000
  dw $631F, $319F, $0014, $0008
  dw $63F8, $33EC, $0280, $0100
  dw $7F18, $7D8C, $5000, $2000

; OBJ palettes 0-3, again as 4-7.
test_screen_obj_palettes:
  dw $7FFF, $03FF, $021F, $008C
  dw $7FFF, $7FE0, $7E00, $3080
  dw $7FFF, $7C1F, $7C10, $3004
  dw $7FFF, $03F0, $0208, $0082
  dw $7FFF, $03FF, $021F, $008C
  dw $7FFF, $7FE0, $7E00, $3080
  dw $7FFF, $7C1F, $7C10, $3004
  dw $7FFF, $03F0, $0208, $0082

; The sprite: frame 0, four sprites of tile 2 in a square.
test_screen_sprite_frames:
  dw .square
.square:
  db 0, 0, 2, 0
  db 0, 8, 2, 0
  db 8, 0, 2, 0
  db 8, 8, 2, 0
  db $80
