; The swimmer's rise (substate 7, touched from below): it floats up while the
; way up is open, and after 60 blocked updates it is pushed the way it faces.
; Also the set-up routine that the rise shares with the pushes.

; A = frame, B = substate, C = the substate's count, H = 0xFF: contact kind
; 0x15, the animation from the next update, the wide box.
  org $7095
swimmer_set_up:
  ldh (h_obj_frame), a
  ld l, low(h_obj_props)
  ld a, (hl)
  and $C0
  or $15
  ld (hl), a
  dec l
  ld (hl), b
  ld l, low(h_obj_countdown)
  ld (hl), c
  swimmer_wide_box
  ret

  org $6E70
swimmer_rise_set_up:
  ldh a, (h_obj_counter_flags)
  ld h, $FF
  rlca
  ld a, $0C
  jr nc, @ + 4
  ld a, $0E
  ld b, $17
  ld c, $3C
  call swimmer_set_up
  jr swimmer_rising      ; its first step in this update

; Up a pixel every other update while water is over its head on the left
; and nothing blocks it on the right (the right point need not be water);
; blocked, its count runs, and at its end it is pushed the way it faces.
  org $6E84
swimmer_rising:
  flip_frame_when_due 9
  query_above_aside $13, sub, sbc, 9
  call query_block_mode_08
  and a
  jr nz, .blocked
  ld a, (w_query_swim_block)
  and a
  jr z, .blocked
  query_above_aside $13, add, adc, 8
  call query_block_mode_08
  and a
  jr nz, .blocked
  ldh a, (h_frame_tick)
  and 1
  ret z
  one_less_and_return h_obj_y
.blocked:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .push_right
  ld a, 5
  ldh (h_obj_substate), a
  ret
.push_right:
  ld a, 4
  ldh (h_obj_substate), a
  ret
