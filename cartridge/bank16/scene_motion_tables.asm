; The motion tables of the scene figures: one signed y change a frame (negative
; up the screen), played first to last by the table-driven motion step, which
; is given the address just past a table.

; The hop: 8 up within 9 frames, back to the start.
  org $4BC2
scene_hop_steps:
  db -2, -1, -1, -1, -1, -1, -1, 0, 0
  db 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0

; The leap: 33 up within 17 frames, back to the start.
  org $4BE6
scene_leap_steps:
  db -4, -4, -3, -3, -3, -3, -2, -2, -2, -2, -1, -1, -1, -1, -1, 0, 0
  db 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
  db 2, 2, 2, 2, 2, 2

; The small arc: 10 up within 10 frames, back to the start.
  org $4E0C
scene_small_arc_steps:
  db -2, -2, -1, -1, -1, -1, -1, -1, 0, 0
  db 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 0

; The arc: 18 up within 14 frames, landing 16 above the start.
scene_arc_steps:
  db -3, -2, -2, -2, -2, -1, -1, -1, -1, -1, -1, -1, 0, 0
  db 0, 0, 0, 1, 0, 0, 1, 0

; The high arc: 65 up within 37 frames, landing 32 above the start.
scene_high_arc_steps:
  db -4, -4, -4, -4, -4, -3, -3, -3, -3, -3, -2, -2, -2, -2, -2, -2, -2, -2
  db -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0
  db 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
  db 1, 1, 2, 2, 2, 2, 2

; The player figure's high arc of scene 5: 74 up within 33 frames, steep at
; first, landing 48 above the start.
scene_player_high_arc_steps:
  db -4, -4, -4, -4, -4, -4, -4, -4, -3, -3, -3, -3, -3, -3
  db -2, -2, -2, -2, -2, -2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0
  db 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2
