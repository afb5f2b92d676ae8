; SYNTHETIC: the monochrome model's map of the copy-the-moves game's play
; screen, the colour model's (28:7002) cell for cell.
  org $4C21
play_screen_tile_map_monochrome:
  db 36, $C2, $80 + 3, $FF, $FF, $FF, 2, $C2, $80 + 6, $C3, $C4, $C5, $C6, $C7, $C2
  db $80 + 4, $FF, $FF, $FF, $FF, 28, $C2, $80 + 4, $FF, $FF, $FF, $FF, 13, $C2, 33, $C0
  db 2, $FF, 30, $C0, 2, $FF, 30, $C0, 2, $FF, 30, $C0, 2, $FF, 30, $C0, 2, $FF, 30, $C0, 2, $FF
  db 30, $C0, 2, $FF, 30, $C0, 2, $FF, 30, $C0, 2, $FF, 30, $C0, 2, $FF, 29, $C0, 32, $C8, $80 + 1, $C1
  db $80 + 18
  ds 18, $D1
  db $80 + 14
  ds 14, $C1
  db $80 + 18
  ds 18, $D2
  db $80 + 45
  ds 45, $C1
  db 127, $C0, 127, $C0, 127, $C0
  db $80 + 67
  ds 67, $C0
  db 0

