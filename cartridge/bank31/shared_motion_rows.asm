; The two motion rows that kinds of both halves of the bank read: signed
; per-frame steps in pixels, ended by $80, at which a reader uses the step
; before it again and keeps its index.

; The upward step's rise: 4, 4, 3, 3, 2, 2 and 1 pixels, twenty frames still,
; then 1 pixel a frame for as long as the object exists.
  org $40C0
upward_steps:
  db -4, -4, -3, -3, -2, -2, -1
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db -1, -1, -1, -1, $80

; A fall that speeds up from 1 to 4 pixels a frame: 45 pixels in its fifteen
; steps, then 4 a frame.
  org $4280
fall_steps:
  db 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, $80
