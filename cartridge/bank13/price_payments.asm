; The price of a round and its payment out of the player's BCD counters:
; the price table of the card game, the check whether w_bcd_counter3 covers
; the chosen price, and the BCD subtractions that count w_price_due down
; against w_bcd_counter3 or w_bcd_counter6.

; w_price_due = the price of w_price_choice.
  org $423F
load_price_due:
  ld hl, price_table
  ld a, (w_price_choice)
  add a
  add l
  ld l, a
  ld de, w_price_due
  ld b, 2
  jp copy_short

; Four BCD digits, low byte first: 50, 100, 200.
  org $4252
price_table:
  db $50, $00, $00, $01, $00, $02

; A non-zero when w_bcd_counter3 covers the price of w_price_choice; else
; sound D7, the marker's blink paused 16 frames and A = 0.
can_pay_price:
  ld a, (w_bcd_counter3)
  cp 2
  ret nc
  ld a, (w_price_choice)
  cp 2
  jr z, .refuse
  ld a, (w_bcd_counter3)
  cp 1
  ret nc
  ld a, (w_price_choice)
  cp 1
  jr z, .refuse
  ld a, (w_bcd_counter3 + 1)
  cp $50
  ret nc
.refuse:
  xor a
  ldh (h_sfx_request), a
  ld a, $10
  ld (w_price_blink_mode), a
  ld a, $D7
  ldh (h_sfx_request + 1), a
  ld a, 0
  ret

; One unit from w_price_due and w_bcd_counter3, sound D9.
pay_price_unit:
  ld bc, $0001
  call subtract_from_price_due
  ld bc, $0001
  call subtract_from_level_counter
  request_counter_sound $D9
  ret

; The whole of w_price_due from w_bcd_counter3, sound D9.
pay_whole_price:
  ld a, (w_price_due)
  ld c, a
  ld a, (w_price_due + 1)
  ld b, a
  push bc
  call subtract_from_price_due
  pop bc
  call subtract_from_level_counter
  request_counter_sound $D9
  ret

; w_price_due - BC (BCD); an amount above it wraps.
subtract_from_price_due:
  ld a, (w_price_due)
  sub c
  daa
  ld (w_price_due), a
  ld a, (w_price_due + 1)
  sbc b
  daa
  ld (w_price_due + 1), a
  ret

; The whole of w_price_due from w_bcd_counter6, silently.
  org $451D
pay_whole_price_from_total:
  ld a, (w_price_due)
  ld c, a
  ld a, (w_price_due + 1)
  ld b, a
  push bc
  call subtract_from_price_due
  pop bc
  call subtract_from_counter6
  ret

; One unit from w_price_due and w_bcd_counter6, sound D9.
pay_price_unit_from_total:
  ld bc, $0001
  call subtract_from_price_due
  ld bc, $0001
  call subtract_from_counter6
  request_counter_sound $D9
  ret

; Two units from w_price_due and w_bcd_counter6, sound D9; w_price_due must
; be even.
pay_two_units_from_total:
  ld bc, $0002
  call subtract_from_price_due
  ld bc, $0002
  call subtract_from_counter6
  request_counter_sound $D9
  ret

; w_bcd_counter6 - BC (BCD); below zero it becomes 0.
subtract_from_counter6:
  subtract_bc_from_counter6

; w_price_due = 50 when w_bcd_counter6 holds at least 50; else 0 with
; w_reveal_index = $81.
  org $4684
prepare_total_payment:
  ld a, (w_bcd_counter6)
  and $0F
  jr nz, .can_pay
  ld a, (w_bcd_counter6 + 1)
  and a
  jr nz, .can_pay
  ld a, (w_bcd_counter6 + 2)
  cp $50
  jp c, .too_low
.can_pay:
  ld hl, w_price_due
  ld (hl), $50
  inc hl
  ld (hl), $00
  ret
.too_low:
  xor a
  ld (w_price_due), a
  ld (w_price_due + 1), a
  ld a, $81
  ld (w_reveal_index), a
  ret
