; The dropper's animation pairs (frame, updates), read from the last pair
; back to the first, then from the last again.

  org $73A8
; The show: frames 0, 4, 0, 5, 16 updates each.
arena_dropper_show_pairs:
  db 5, 16, 0, 16, 4, 16, 0, 16
; The straight drop: 0 for 32, 1 for 2, 2 for 2, 3 for 32, 2 for 4, 1 for 16,
; 0 for 8.
arena_dropper_straight_pairs:
  db 0, 8, 1, 16, 2, 4, 3, 32, 2, 2, 1, 2, 0, 32
; The drift to the left: 4 for 8, 4 for 8, 7 for 16, 8 for 32, 7 for 16, 4
; for 8, 4 for 8.
arena_dropper_drift_left_pairs:
  db 4, 8, 4, 8, 7, 16, 8, 32, 7, 16, 4, 8, 4, 8
; The drift to the right: 5 for 8, 5 for 8, 9 for 16, $0A for 16, 9 for 16, 5
; for 8, 5 for 8 (80 updates: the drop's last 15 show 5 again).
arena_dropper_drift_right_pairs:
  db 5, 8, 5, 8, 9, 16, $0A, 16, 9, 16, 5, 8, 5, 8
