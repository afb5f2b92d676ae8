; The hovering diver's motion tables (signed pixels a update added to Y, ended
; by MOTION_END, each filling whole blocks of 16 bytes).

; The bob: 5 pixels down and back in 31 updates.
  org $4040
diver_bob:
  db 0, 0, 0, 0, 0, 0, 0
  db 1, 0, 1, 0, 1, 0, 1, 0, 1
  db 0, 0, 0, 0, 0, 0
  db -1, 0, -1, 0, -1, 0, -1, 0, -1
  db MOTION_END

; The flee's rise, faster and faster; the last step repeats at the marker.
  org $40F0
diver_flee_rise:
  db 0, 0, 0, -1, 0, 0, -1, 0, -1, 0, -1, -1, -1, -2, -3
  db MOTION_END
