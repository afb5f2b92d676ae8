; The menu's tally: w_bcd_counter3 taken from w_bcd_counter6 one unit a
; frame with a sound, or the rest at once.

; One unit from both counters, sound D9.
  org $5D7E
take_fee_unit:
  ld bc, $0001
  call subtract_from_level_counter
  ld bc, $0001
  call subtract_from_total
  request_effect $D9
  ret

; All of w_bcd_counter3 at once, without sound.
take_whole_fee:
  ld a, (w_bcd_counter3)
  ld b, a
  ld a, (w_bcd_counter3 + 1)
  ld c, a
  call subtract_from_level_counter
  call subtract_from_total
  ret

; w_bcd_counter6 - BC (BCD, B the hundreds); below zero it becomes 0.
  org $5DA4
subtract_from_total:
  subtract_bc_from_counter6
