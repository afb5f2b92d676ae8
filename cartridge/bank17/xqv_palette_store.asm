; The Super Quorvel palette store and colour-area layouts that the start-up
; sends with its two VRAM transfers, and that the palette-select packets name
; by number.

; A palette of the store: white, a light tint, the colour, and its dark shade.
xqv_store_palette macro red, green, blue
  rgb 31, 31, 31
  rgb (red + 31) / 2, (green + 31) / 2, (blue + 31) / 2
  rgb red, green, blue
  rgb red / 4, green / 4, blue / 4
  endm

; Palettes $00-$27.
  org $402E
xqv_palette_store:
  xqv_store_palette 31, 31, 31  ; $00
  xqv_store_palette 31, 8, 8
  xqv_store_palette 8, 31, 8
  xqv_store_palette 8, 8, 31
  xqv_store_palette 31, 31, 8
  xqv_store_palette 8, 31, 31
  xqv_store_palette 31, 8, 31
  xqv_store_palette 31, 20, 8
  xqv_store_palette 20, 8, 31  ; $08
  xqv_store_palette 8, 20, 31
  xqv_store_palette 31, 16, 20
  xqv_store_palette 16, 31, 20
  xqv_store_palette 24, 24, 24
  xqv_store_palette 28, 20, 12
  xqv_store_palette 12, 20, 28
  xqv_store_palette 20, 28, 12
  xqv_store_palette 31, 24, 16  ; $10
  xqv_store_palette 16, 24, 31
  xqv_store_palette 24, 16, 31
  xqv_store_palette 31, 12, 4
  xqv_store_palette 4, 12, 31
  xqv_store_palette 12, 31, 4
  xqv_store_palette 26, 26, 14
  xqv_store_palette 14, 26, 26
  xqv_store_palette 26, 14, 26  ; $18
  xqv_store_palette 31, 28, 20
  xqv_store_palette 20, 28, 31
  xqv_store_palette 28, 20, 31
  xqv_store_palette 18, 12, 6
  xqv_store_palette 6, 12, 18
  xqv_store_palette 12, 18, 6
  xqv_store_palette 31, 4, 16
  xqv_store_palette 16, 4, 31  ; $20
  xqv_store_palette 4, 31, 16
  xqv_store_palette 22, 18, 14
  xqv_store_palette 14, 18, 22
  xqv_store_palette 30, 22, 26
  xqv_store_palette 26, 30, 22
  xqv_store_palette 22, 26, 30
  xqv_store_palette 10, 10, 10

; A layout: the palette (0-3) of each of the 20 x 18 cells of the picture, four
; cells a byte, a row in 5 bytes; these give rows 0-3, 4-8, 9-13 and 14-17 one
; palette each.
xqv_layout macro top, upper, lower, bottom
  ds 4 * 5, top * $55
  ds 5 * 5, upper * $55
  ds 5 * 5, lower * $55
  ds 4 * 5, bottom * $55
  endm

; Layouts $00-$1C, then zero bytes.
  org $443E
xqv_layouts:
  xqv_layout 0, 0, 0, 0  ; $00
  xqv_layout 0, 0, 0, 1
  xqv_layout 0, 2, 1, 2
  xqv_layout 1, 0, 2, 3
  xqv_layout 1, 3, 0, 1
  xqv_layout 2, 1, 1, 2
  xqv_layout 2, 3, 3, 0
  xqv_layout 3, 2, 0, 1
  xqv_layout 0, 0, 2, 0  ; $08
  xqv_layout 0, 2, 3, 1
  xqv_layout 1, 1, 0, 2
  xqv_layout 1, 3, 2, 0
  xqv_layout 2, 1, 3, 1
  xqv_layout 3, 0, 0, 3
  xqv_layout 3, 2, 2, 0
  xqv_layout 0, 0, 3, 3
  xqv_layout 0, 3, 1, 0  ; $10
  xqv_layout 1, 1, 2, 2
  xqv_layout 1, 3, 3, 3
  xqv_layout 2, 2, 1, 0
  xqv_layout 3, 0, 2, 2
  xqv_layout 3, 2, 3, 3
  xqv_layout 0, 1, 1, 2
  xqv_layout 0, 3, 2, 3
  xqv_layout 1, 2, 0, 1  ; $18
  xqv_layout 2, 0, 1, 2
  xqv_layout 2, 2, 3, 0
  xqv_layout 3, 1, 0, 1
  xqv_layout 3, 3, 1, 2
