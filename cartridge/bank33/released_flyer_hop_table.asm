; The released flyer's hop out of its spawner: down 42 pixels, up 26 and
; down 7 in 47 updates (signed pixels an update added to Y); the last step
; repeats at the marker.
  org $4100
released_flyer_hop_steps:
  db 0, 1, 0, 1, 1, 2, 1, 2, 3, 3, 4, 5, 4, 3, 3, 2
  db 2, 1, 1, 0, 1, 0, 1, 0, 1, 0, -1, 0, -1, -1, -2, -2
  db -3, -3, -4, -3, -2, -2, -1, -1, 0, 1, 1, 1, 2, 1, 1
  db MOTION_END
