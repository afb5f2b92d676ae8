; The motion tables and the displacement script that the bank's object types
; step through. A motion table holds signed per-call steps in pixels within
; one page, ended by $80: a reader at the end mark takes the step before it
; again. 34:4007-401F and 34:4093-409F stay zero.

; The fall off a ledge: the object hangs for 20 calls, then drops ever
; faster, up to 8 pixels a call.
  org $4020
ledge_fall_steps:
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, MOTION_END

; The plain fall, read as unsigned steps: 1 to 7, then 8 a call.
heavy_walker_fall_steps:
  db 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8, 8, 8, 8, MOTION_END

; A hop: up 8 pixels, level for twelve calls, then down ever faster.
hop_steps:
  db -3, -2, -2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, MOTION_END

; A slow drop: level for four calls, then 1 pixel a call, then 2.
slow_drop_steps:
  db 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, MOTION_END

; A square dance of six records (calls, dy, dx), each displacement made once
; when its record is taken, then the end byte 0: the steps add up to nothing,
; so every round starts where the first did.
displacement_dance:
  db 10, -16, 16
  db 10, 0, -32
  db 10, 24, 0
  db 10, 0, 32
  db 10, -16, -16
  db 10, 8, 0
  db 0
