; The arena opponent's motion tables (type 0x39 of template 3E:45D9): signed
; offsets a frame, ended by $80. Its bob is the hovering diver's (diver_bob).

; Its drop: 25 frames hanging, then faster and faster; the last offset holds.
  org $40D0
arena_opponent_drop_steps:
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 7, MOTION_END

; Its sway after the last hit, X offsets: 32 pixels right, then four swings
; of 64 pixels, left and right in turn, each through the speeds 1, 2, 3, 4,
; 3, 2, 1, 0 held four frames (the last swing's final 0 three), so that it
; ends 32 pixels right of where it started; the last offset holds.
; A swing of the sway: 32 offsets, the speeds 1, 2, 3, 4, 3, 2, 1, 0 held four
; frames each, DIRECTION 1 to the right, -1 to the left.
sway_swing macro direction
  db direction, direction, direction, direction
  db 2 * direction, 2 * direction, 2 * direction, 2 * direction
  db 3 * direction, 3 * direction, 3 * direction, 3 * direction
  db 4 * direction, 4 * direction, 4 * direction, 4 * direction
  db 3 * direction, 3 * direction, 3 * direction, 3 * direction
  db 2 * direction, 2 * direction, 2 * direction, 2 * direction
  db direction, direction, direction, direction
  db 0, 0, 0, 0
  endm

  org $4130
arena_opponent_sway_steps:
  db 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0
  sway_swing -1
  sway_swing 1
  sway_swing -1
  db 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4
  db 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, MOTION_END
