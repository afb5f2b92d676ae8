; The dropper's drop, signed offsets of Y an update ended by $80: down 112
; pixels in 32 updates, 32 still at the bottom, up 112 in 31.

  org $4240
arena_dropper_drop_steps:
  db 6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4
  db 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db -1 & $FF, -1 & $FF, -2 & $FF, -2 & $FF, -2 & $FF, -2 & $FF, -2 & $FF, -3 & $FF
  db -3 & $FF, -3 & $FF, -3 & $FF, -3 & $FF, -3 & $FF, -3 & $FF, -3 & $FF, -4 & $FF
  db -4 & $FF, -4 & $FF, -4 & $FF, -4 & $FF, -4 & $FF, -4 & $FF, -4 & $FF, -5 & $FF
  db -5 & $FF, -5 & $FF, -5 & $FF, -6 & $FF, -6 & $FF, -6 & $FF, -6 & $FF, MOTION_END
