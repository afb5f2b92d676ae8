; The lift paths: rows of (frames, Y offset, X offset) from the player's
; position that carry a grabbed object from beside the player up to above the
; head, each path ended by a 0 byte. The lift steps back over the last row at
; the end byte by changing the address's low byte only, so every path lies in
; this page.

  org $4200
lift_path_right_short:
  db 15, -5, 16
  db 4, -12, 16
  db 21, -28, 6
  db 0
  org $4210
lift_path_right_long:
  db 15, -5, 16
  db 16, -4, 16
  db 16, -20, 16
  db 16, -28, 6
  db 0
  org $4220
lift_path_left_short:
  db 15, -5, -17
  db 4, -12, -17
  db 21, -28, -7
  db 0
  org $4230
lift_path_left_long:
  db 15, -5, -17
  db 16, -4, -17
  db 16, -20, -17
  db 16, -28, -7
  db 0
