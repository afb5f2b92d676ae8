; SYNTHETIC palette blocks of the screens: eight BG palettes and their variant
; after them; for the counter and window screens BG, then OBJ palettes, and
; the variant record after them.

; A palette of four colours, light to dark: white, the colour, its darker half
; and black.
screen_palette macro red, green, blue
  rgb 31, 31, 31
  rgb red, green, blue
  rgb (red) / 2, (green) / 2, (blue) / 2
  rgb 0, 0, 0
  endm

; Eight palettes whose colours step on from RED, GREEN and BLUE.
eight_screen_palettes macro red, green, blue
  screen_palette red, green, blue
  screen_palette (red) + 5 & 31, (green) + 3 & 31, (blue) + 7 & 31
  screen_palette (red) + 10 & 31, (green) + 6 & 31, (blue) + 14 & 31
  screen_palette (red) + 15 & 31, (green) + 9 & 31, (blue) + 21 & 31
  screen_palette (red) + 20 & 31, (green) + 12 & 31, (blue) + 28 & 31
  screen_palette (red) + 25 & 31, (green) + 15 & 31, (blue) + 3 & 31
  screen_palette (red) + 30 & 31, (green) + 18 & 31, (blue) + 10 & 31
  screen_palette (red) + 3 & 31, (green) + 21 & 31, (blue) + 17 & 31
  endm

  org $5048
bg_palettes_5048:
  eight_screen_palettes 12, 16, 20
.variant:
  eight_screen_palettes 24, 12, 24

  org $50C8
bg_palettes_50c8:
  eight_screen_palettes 19, 27, 1
.variant:
  eight_screen_palettes 31, 23, 5

  org $5148
bg_palettes_5148:
  eight_screen_palettes 26, 6, 14
.variant:
  eight_screen_palettes 6, 2, 18

  org $51C8
bg_palettes_51c8:
  eight_screen_palettes 1, 17, 27
.variant:
  eight_screen_palettes 13, 13, 31

  org $5248
bg_palettes_5248:
  eight_screen_palettes 8, 28, 8
.variant:
  eight_screen_palettes 20, 24, 12

  org $52C8
bg_palettes_52c8:
  eight_screen_palettes 15, 7, 21
.variant:
  eight_screen_palettes 27, 3, 25

  org $5348
bg_palettes_5348:
  eight_screen_palettes 22, 18, 2
.variant:
  eight_screen_palettes 2, 14, 6

  org $53C8
bg_palettes_53c8:
  eight_screen_palettes 29, 29, 15
.variant:
  eight_screen_palettes 9, 25, 19

  org $5448
bg_palettes_5448:
  eight_screen_palettes 4, 8, 28
.variant:
  eight_screen_palettes 16, 4, 0

  org $54C8
bg_palettes_54c8:
  eight_screen_palettes 11, 19, 9
.variant:
  eight_screen_palettes 23, 15, 13

  org $5548
bg_palettes_5548:
  eight_screen_palettes 18, 30, 22
.variant:
  eight_screen_palettes 30, 26, 26

  org $7072
bg_and_obj_palettes_7072:
  eight_screen_palettes 4, 8, 28
  eight_screen_palettes 11, 19, 9
.variant:
  eight_screen_palettes 10, 22, 30
  eight_screen_palettes 17, 1, 11

  org $749B
bg_and_obj_palettes_749b:
  eight_screen_palettes 11, 19, 9
  eight_screen_palettes 18, 30, 22
.variant:
  eight_screen_palettes 17, 1, 11
  eight_screen_palettes 24, 12, 24
