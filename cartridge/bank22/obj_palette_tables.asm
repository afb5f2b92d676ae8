; OBJ palette tables, 8-byte entries (four colour words, colour 0 first), the
; tables 0x80 bytes apart; the screens use the entries given here. Each table
; fades its palette in, entry by entry, from the sky the figures stand on to
; their colours, colour 0 white.

; OBJ palette 2, entries 0-3: the moon of the intro's first scene coming out
; of the night sky.
  org $5902
obj_palette_2_entries:
  rgb 31, 31, 31
  rgb 11, 10, 12
  rgb 8, 6, 9
  rgb 4, 4, 9
  rgb 31, 31, 31
  rgb 18, 16, 11
  rgb 12, 9, 6
  rgb 5, 4, 6
  rgb 31, 31, 31
  rgb 24, 22, 10
  rgb 16, 12, 3
  rgb 6, 4, 3
  rgb 31, 31, 31
  rgb 31, 28, 10
  rgb 20, 14, 0
  rgb 6, 4, 0

; OBJ palette 0, entries 0-7: the keeper and the people beside the menu in
; the intro's title scene, out of the day sky.
  org $5982
obj_palette_0_entries:
  rgb 31, 31, 31
  rgb 21, 28, 29
  rgb 20, 25, 28
  rgb 18, 25, 27
  rgb 31, 31, 31
  rgb 23, 27, 28
  rgb 21, 22, 25
  rgb 16, 22, 24
  rgb 31, 31, 31
  rgb 24, 26, 26
  rgb 22, 20, 22
  rgb 14, 18, 20
  rgb 31, 31, 31
  rgb 26, 26, 24
  rgb 22, 17, 18
  rgb 12, 15, 16
  rgb 31, 31, 31
  rgb 27, 26, 23
  rgb 22, 14, 15
  rgb 10, 12, 13
  rgb 31, 31, 31
  rgb 28, 25, 21
  rgb 23, 12, 12
  rgb 8, 8, 9
  rgb 31, 31, 31
  rgb 30, 24, 20
  rgb 24, 9, 9
  rgb 6, 5, 6
  rgb 31, 31, 31
  rgb 31, 24, 18
  rgb 24, 6, 6
  rgb 4, 2, 2

; OBJ palette 3, entries 0-3: the greens of palette 3 out of the day sky.
  org $5A02
obj_palette_3_entries:
  rgb 31, 31, 31
  rgb 20, 28, 28
  rgb 16, 26, 25
  rgb 16, 22, 24
  rgb 31, 31, 31
  rgb 21, 29, 24
  rgb 13, 23, 18
  rgb 11, 17, 16
  rgb 31, 31, 31
  rgb 22, 30, 21
  rgb 10, 20, 12
  rgb 6, 12, 9
  rgb 31, 31, 31
  rgb 22, 30, 18
  rgb 6, 18, 6
  rgb 2, 6, 2
