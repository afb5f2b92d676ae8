; The falling piece's rise and fall: up 8 pixels in 4 frames, 12 frames
; hanging, then faster and faster down; the last offset holds.
  org $4320
falling_piece_motion:
  db -3 & $FF, -2 & $FF, -2 & $FF, -1 & $FF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, MOTION_END
