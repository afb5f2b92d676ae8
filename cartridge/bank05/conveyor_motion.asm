; PLACEHOLDER of its own translation: the conveyor's motion. The ground probe
; refreshes w_ground_drift (2 carries the player left, 1 right); a dash moves
; him the way he faces, 2 pixels against the drift or 2 and 3 in turn with it,
; and a wall there rebounds him; crouched he goes with the drift unless the
; other way is held; otherwise the drift's direction held carries him 2 and 3
; pixels in turn, the other 1 pixel back every second frame, neither 1 pixel
; on. A move is skipped at a wall on its side.

  org $7A36
conveyor_motion:
  call probe_position_then_above  ; ground under the feet
  ld a, (w_ground_drift)
  cp 2
  jp z, conveyor_drift_left
  cp 1
  jp z, conveyor_drift_right
  ret

; Its work, away from the routines around it: behind the placeholder of the
; pushes at 769E, in the room their own translation will take.
  org $76A0
conveyor_drift_right:
  drift_on_conveyor 1, PAD_RIGHT, PAD_LEFT, shift_player_right, shift_player_left, probe_right_side, probe_left_side
conveyor_drift_left:
  drift_on_conveyor 0, PAD_LEFT, PAD_RIGHT, shift_player_left, shift_player_right, probe_left_side, probe_right_side
