; The templates of the object types 0x30, 0x34 and 0x36 of bank 33 (format
; as in bank32_templates.asm) and the spawn records of their children (as in
; child_templates.asm).

  org $4511
lift_template:
  level_kind_template $30, $10, -22 & $FF, $00, $05, $6997, $01, player_lift_init
second_lift_template:
  level_kind_template $30, $10, -22 & $FF, $00, $05, $6997, $01, second_player_lift_init

  org $4561
stationary_thrower_template:
  level_kind_template $34, $10, -14 & $FF, $00, $05, $6DA4, $01, $4AE0
encounter_template:
  level_kind_template $36, $AF, -32 & $FF, $00, $00, $4F8A, $14, $4CD0

; A child of bank 33: its offset from the parent, type, substate, contact
; kind, box, frame, attribute, frame table, timer, work bytes 1 and 3 (the
; others 0), counter flags and handler.
bank33_child_record macro dy, dx, type, substate, kind, top, bottom, left, right, frame, attribute, frames, timer, work1, work3, counter_flags, handler
  db dy, dx
  db type, substate, kind, top, bottom, left, right
  db frame, attribute
  dw frames
  db timer, $00, work1, $00, work3, $00, counter_flags, $00
  dw handler
  endm

; The lift's hanging children, 96 (or 80, the second kind) pixels below it,
; their box on the side of the player.
  org $4859
player_lift_child_left_record:
  bank33_child_record $60, 0, $30, $00, $2C, -12 & $FF, -5 & $FF, -20 & $FF, -13 & $FF, 8, 3, $6997, 0, 1, 0, $00, player_lift_child
player_lift_child_right_record:
  bank33_child_record $60, 0, $30, $00, $2C, -12 & $FF, -5 & $FF, 12, 19, 9, 3, $6997, 0, 1, 0, $80, player_lift_child
second_player_lift_child_left_record:
  bank33_child_record $50, 0, $30, $80, $2D, -12 & $FF, -5 & $FF, -20 & $FF, -13 & $FF, 8, 3, $6997, 0, 1, 0, $00, player_lift_child
second_player_lift_child_right_record:
  bank33_child_record $50, 0, $30, $80, $2D, -12 & $FF, -5 & $FF, 12, 19, 9, 3, $6997, 0, 1, 0, $80, player_lift_child

; The stationary thrower's tossed objects, 30 pixels to its left or 14 to
; its right, a pixel a move, their four-frame cycle from its start.
tossed_object_left_record:
  db 0, -30 & $FF
  db $34, $00, $14, -12 & $FF, -4 & $FF, -4 & $FF, 3
  db $0C, $05
  dw $6DA4
  db 9, 4, 0, 0, 1, 0, $00, $00
  dw $4C0C
tossed_object_right_record:
  db 0, 14
  db $34, $00, $14, -12 & $FF, -4 & $FF, -4 & $FF, 3
  db $0C, $05
  dw $6DA4
  db 9, 4, 0, 0, 1, 0, $80, $00
  dw $4C1A

; The encounter's children, 30 pixels above it, at 4 pixels a frame.
  org $4956
encounter_child_left_record:
  bank33_child_record -30 & $FF, 0, $36, $00, $14, -10 & $FF, -3 & $FF, -4 & $FF, 3, $0A, 0, $4F8A, 7, 0, 4, $00, $5268
encounter_child_right_record:
  bank33_child_record -30 & $FF, 0, $36, $00, $14, -10 & $FF, -3 & $FF, -4 & $FF, 3, $0A, 0, $4F8A, 7, 0, 4, $80, $5263
