; The vertical step tables of the object motions: the Y change in pixels of
; each update (negative is up), ended by the marker STEP_TABLE_END, at which
; the reader repeats the step before it. Each table for ordinary objects is
; followed by its twin for objects whose h_obj_props bit 7 is set. The rows
; from $4040 are 32 bytes long, those from $42C0 16.

STEP_TABLE_END equ $80

  org $4040
; The fall from standing.
standing_fall_steps:
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4
  db STEP_TABLE_END
standing_fall_steps_heavy:
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db 0, 0, 0, 0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5
  db STEP_TABLE_END
; The stunned fall and the dropped pickup's launch.
stunned_fall_steps:
  db -3, -2, -1, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3
  db 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4
  db STEP_TABLE_END
stunned_fall_steps_heavy:
  db -2, -1, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4
  db 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5
  db STEP_TABLE_END
; A normal throw.
normal_throw_steps:
  db 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 3, 4
  db 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5
  db STEP_TABLE_END
normal_throw_steps_heavy:
  db 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3
  db 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5
  db STEP_TABLE_END
; A charged throw.
charged_throw_steps:
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db 0, 0, 0, 1, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4
  db STEP_TABLE_END
charged_throw_steps_heavy:
  db 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 2, 2, 2, 2
  db 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4
  db STEP_TABLE_END
; A normal throw at speed 1.
slow_normal_throw_steps:
  db -4, -4, -4, -4, -4, -4, -3, -3, -3, -3, -3, -3, -2, -2, -1, -1
  db 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5
  db STEP_TABLE_END
slow_normal_throw_steps_heavy:
  db -4, -4, -4, -3, -3, -3, -2, -2, -1, -1, 0, 0, 0, 1, 1, 1
  db 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5
  db STEP_TABLE_END
; A charged throw at speed 1.
slow_charged_throw_steps:
  db -7, -7, -7, -7, -6, -6, -6, -6, -5, -5, -5, -5, -4, -4, -4, -3
  db -3, -3, -2, -2, -1, 0, 0, 0, 0, 1, 1, 2, 3, 4, 5
  db STEP_TABLE_END
slow_charged_throw_steps_heavy:
  db -7, -6, -5, -5, -5, -4, -4, -4, -3, -3, -3, -3, -2, -2, -1, -1
  db 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6
  db STEP_TABLE_END
; The knock-away flights.
knock_away_steps:
  db -7, -6, -5, -4, -3, -3, -2, -2, -1, -1, 0, 0, 0, 0, 0, 0
  db 0, 1, 0, 1, 2, 2, 3, 2, 3, 3, 4, 4, 5, 6, 7
  db STEP_TABLE_END
knock_away_steps_heavy:
  db -4, -3, -3, -3, -2, -2, -1, -1, -1, 0, 0, 1, 0, 1, 0, 1
  db 1, 2, 1, 2, 2, 3, 3, 3, 4, 5, 6, 7, 8, 9, 10
  db STEP_TABLE_END
  org $42C0
; Plain and sideways falls.
plain_fall_steps:
  db 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4
  db STEP_TABLE_END
plain_fall_steps_heavy:
  db 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4
  db STEP_TABLE_END
; The rise.
rise_steps:
  db -4, -3, -2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1
  db STEP_TABLE_END
rise_steps_heavy:
  db -3, -2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1
  db STEP_TABLE_END
; The small hop and bounce.
small_hop_steps:
  db -2, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db STEP_TABLE_END
small_hop_steps_heavy:
  db -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db STEP_TABLE_END
; The medium hop and bounce.
medium_hop_steps:
  db -3, -2, -2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db STEP_TABLE_END
medium_hop_steps_heavy:
  db -2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db STEP_TABLE_END
; The large hop and bounce.
large_hop_steps:
  db -4, -3, -3, -2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db STEP_TABLE_END
large_hop_steps_heavy:
  db -3, -2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db STEP_TABLE_END
