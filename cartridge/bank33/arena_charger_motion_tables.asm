; The arena charger's vertical motion tables: signed pixels an update added
; to Y, ended by $80, at which the last offset repeats.

; The fall after a crash: 27 updates still, then faster and faster.
  org $41C0
arena_charger_fall_steps:
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 4, 8, 16, MOTION_END

; The leap back from below the floor: up 64 pixels in 24 updates, down 16
; in 6.
arena_charger_return_steps:
  db -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3
  db -3, -3, -2, -2, -2, -2, -1, -1, 1, 2, 3, 3, 3, 4, 0, MOTION_END

; The defeat's rise: up 64 pixels in 24 updates.
arena_charger_rise_steps:
  db -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3
  db -3, -3, -2, -2, -2, -2, -1, -1, 0, 0, 0, 0, 0, 0, 0, MOTION_END

; The jump: up 40 pixels in 13 updates, 13 at the top, then down.
arena_charger_jump_steps:
  db -5, -5, -5, -4, -4, -4, -3, -3, -2, -2, -1, -1, -1, 0, 0, 0
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, MOTION_END

; The stamp's hop: up and down 15 pixels.
  org $43E0
arena_charger_stamp_steps:
  db -5, -4, -3, -2, -1, 0, 0, 0, 0, 1, 2, 3, 4, 5, 0, MOTION_END

; The defeat's last hop: up 28 pixels, then falling out of the view.
arena_charger_hop_steps:
  db -7, -6, -5, -4, -3, -2, -1, 0, 0, 1, 1, 1, 2, 3, 4, MOTION_END
