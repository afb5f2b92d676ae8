; The flight of the child that object type 0x2A launches ahead of itself: it
; waits where it appeared for the count its record gives (h_obj_countdown),
; then flies at 2 pixels a frame, left or right by its handler, toggling its
; frame every 5 frames. A state that anything gives it, or a wall at its own X
; 4 pixels above its feet, frees its slot at once, also while it waits.

; The wait counted down, else X moved by 2 (OP add or sub, the high byte's
; carry or borrow by CARRY, inc or dec); on into the frame's tail at the
; instruction after it.
child_flight_move macro op, carry
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, @ + 5
  dec (hl)
  jr child_flight
  ld l, low(h_obj_x)
  ld a, (hl)
  op 2
  ld (hl+), a
  jr nc, child_flight
  carry (hl)
  endm

  org $6C5B
child_flight_left:
  child_flight_move sub, dec
  jr child_flight

child_flight_right:
  child_flight_move add, inc

; The frame after the move: H = $FF from the toggle on, so that L alone
; addresses the record.
child_flight:
  ld l, low(h_obj_flags)
  set OBJ_NO_TARGET, (hl)
  ld a, 5
  call toggle_frame
  ldh a, (h_obj_state)
  and a
  jr nz, .vanish
  ld l, low(h_obj_y)
  query_y_above_at_hl 4
  query_x_here_at_hl
  call query_block_mode_10
  and a
  ret z
.vanish:
  xor a
  ldh (h_obj_flags), a
  ret
