; The spawn records of the bomb child of type 0x3F (the 23-byte form, dy
; and dx first): 48 pixels above the parent and 48 to its right (facing
; left) or its left (facing right); contact kind 0x1F, the parent's frame
; table, 80 frames of descent.

bomb_child_record macro dx, counter_flags
  db -48 & $FF, dx & $FF
  db $30, $00, $9F, -15 & $FF, -2 & $FF, -7 & $FF, 6
  db $0C, $05
  dw $6C00
  db 0
  db $00, $50, $00, $00, $00
  db counter_flags, $00
  dw bomb_descent
  endm

  org $49B2
bomber_bomb_right_record:
  bomb_child_record 48, $00
bomber_bomb_left_record:
  bomb_child_record -48, $80
