; The two packed-BCD counters of the progress record, most significant byte
; first: the total (five digits, D50B low nibble to D50D) and the level counter
; (three digits, D50E low nibble and D50F). Each routine changes them byte by
; byte with the decimal adjust and saturates at 99999, 999 or 0.
; Sound requests write FFAB = 0 first, then the effect to FFAC.

DIGIT_TILE equ $AC            ; digit d: tile DIGIT_TILE + d on the status line

; Moves one unit from the level counter to the total. Returns BC = 0001.
  org $21DE
move_counter_unit:
  ld bc, $0001
  call subtract_from_level_counter
  ld bc, $0001
  call add_to_total_counter
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_COUNTER_MOVE
  ld (h_sfx_request + 1), a
  ret

; Moves the whole level counter into the total. Returns BC = the level counter.
  org $21F3
move_level_counter:
  ld a, (w_bcd_counter3)
  ld b, a
  ld a, (w_bcd_counter3 + 1)
  ld c, a
  call subtract_from_level_counter
  call add_to_total_counter
  ret

; Level counter -= BC (four packed digits); below zero becomes 0.
  org $2204
subtract_from_level_counter:
  ld a, (w_bcd_counter3 + 1)
  sub c
  daa
  ld (w_bcd_counter3 + 1), a
  ld a, (w_bcd_counter3)
  sbc b
  daa
  ld (w_bcd_counter3), a
  and $F0
  ret z
  xor a
  ld (w_bcd_counter3), a
  ld (w_bcd_counter3 + 1), a
  ret

; Total += BC (four packed digits); above 99999 becomes 99999.
  org $221F
add_to_total_counter:
  ld a, (w_bcd_counter6 + 2)
  add c
  daa
  ld (w_bcd_counter6 + 2), a
  ld a, (w_bcd_counter6 + 1)
  adc b
  daa
  ld (w_bcd_counter6 + 1), a
  ld a, (w_bcd_counter6)
  adc 0
  daa
  ld (w_bcd_counter6), a
  and $F0
  ret z
  ld a, $09
  ld (w_bcd_counter6), a
  ld a, $99
  ld (w_bcd_counter6 + 1), a
  ld (w_bcd_counter6 + 2), a
  ret

; A (below 100) as two BCD digits, also in w_bcd_result. Returns C = the
; value, B = 6 * its tens.
  org $2761
to_bcd:
  ld c, a
  ld b, 0
.tens:
  cp 10
  jr c, .done
  sub 10
  inc b
  inc b
  inc b
  inc b
  inc b
  inc b
  jr .tens
.done:
  ld a, c
  add b
  ld (w_bcd_result), a
  ret

; Level counter + 1, 10 or 100 (up to 999), each with its sound, then the
; status line drawn again.
  org $2778
add_level_counter_unit:
  ld a, (w_bcd_counter3 + 1)
  add $01
  daa
  ld (w_bcd_counter3 + 1), a
  ld a, (w_bcd_counter3)
  adc 0
  daa
  ld (w_bcd_counter3), a
  and $F0
  jr z, .sound
  ld a, $09
  ld (w_bcd_counter3), a
  ld a, $99
  ld (w_bcd_counter3 + 1), a
.sound:
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_COUNTER_UNIT
  ld (h_sfx_request + 1), a
  call draw_status_counter
  ret

  org $27A4
add_level_counter_ten:
  ld a, (w_bcd_counter3 + 1)
  add $10
  daa
  ld (w_bcd_counter3 + 1), a
  ld a, (w_bcd_counter3)
  adc 0
  daa
  ld (w_bcd_counter3), a
  and $F0
  jr z, .sound
  ld a, $09
  ld (w_bcd_counter3), a
  ld a, $99
  ld (w_bcd_counter3 + 1), a
.sound:
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_COUNTER_TEN
  ld (h_sfx_request + 1), a
  call draw_status_counter
  ret

  org $27D0
add_level_counter_hundred:
  ld a, (w_bcd_counter3)
  add $01
  daa
  ld (w_bcd_counter3), a
  and $F0
  jr z, .sound
  ld a, $09
  ld (w_bcd_counter3), a
  ld a, $99
  ld (w_bcd_counter3 + 1), a
.sound:
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_COUNTER_HUNDRED
  ld (h_sfx_request + 1), a
  call draw_status_counter
  ret
