; The play screen's four-digit BCD score, held at 9999: the points added, the
; digits' tiles built for the VBlank work to draw, the best score raised;
; and the two frame-paced toggles of bit 0 that make sprites blink.

DIGITS_SHOWN equ 4
DIGIT_BLANK equ $FF

; Bit 0 of the byte at HL inverted every 16 frames (or every 8 below).
  org $501B
toggle_every_16_frames:
  ld a, (w_frame_counter)
  and $0F
  ret nz
  jr toggle_bit_0
toggle_every_8_frames:
  ld a, (w_frame_counter)
  and $07
  ret nz
toggle_bit_0:
  ld a, (hl)
  xor 1
  ld (hl), a
  ret

; BC points (BCD, B the high digits) added; the digits' tiles rebuilt and
; their redraw asked for; the best score raised.
  org $502E
add_to_score:
  ld hl, w_s16_score + 1
  ld a, (hl)
  add c
  daa
  ld (hl-), a
  ld a, (hl)
  adc b
  daa
  ld (hl), a
  jr nc, .counted
  ld a, $99
  ld (hl+), a
  ld (hl), a
.counted:
  ld a, 1
  ld (w_s16_score_redraw), a
  call count_score_digits
  ld c, 0
.position:
  push bc
  ld a, (w_s16_score_digits)
  add c
  cp DIGITS_SHOWN
  ld bc, DIGIT_BLANK << 8 | DIGIT_BLANK
  jr c, .store
  pop bc
  push bc
  call score_digit_at_c
  call digit_tiles
.store:
  ld d, b
  ld e, c
  pop bc
  ld a, c
  add low(w_s16_score_tiles)
  ld l, a
  ld h, high(w_s16_score_tiles)
  ld (hl), d
  add DIGITS_SHOWN
  ld l, a
  ld (hl), e
  inc c
  ld a, c
  cp DIGITS_SHOWN
  jr nz, .position
  call raise_best_score
  ret

; A = the score's digit at position C (0 the thousands).
score_digit_at_c:
  ld a, c
  srl a
  ld e, a
  ld d, 0
  ld hl, w_s16_score
  add hl, de
  ld a, (hl)
  bit 0, c
  jr nz, .low
  swap a
.low:
  and $0F
  ret

; w_s16_best_score = the score unless the score is lower.
  org $50F2
raise_best_score:
  ld a, (w_s16_score)
  ld hl, w_s16_best_score
  cp (hl)
  ret c
  jr nz, .raise
  ld a, (w_s16_score + 1)
  inc hl
  cp (hl)
  ret c
.raise:
  ld a, (w_s16_score)
  ld (w_s16_best_score), a
  ld a, (w_s16_score + 1)
  ld (w_s16_best_score + 1), a
  ret

; B = the upper and C = the lower tile of digit A.
  org $5116
digit_tiles:
  rst $28
  dw digit_0_tiles, digit_1_tiles, digit_2_tiles, digit_3_tiles, digit_4_tiles
  dw digit_5_tiles, digit_6_tiles, digit_7_tiles, digit_8_tiles, digit_9_tiles
digit_0_tiles:
  ld bc, $8090
  ret
digit_1_tiles:
  ld bc, $9292
  ret
digit_2_tiles:
  ld bc, $8191
  ret
digit_3_tiles:
  ld bc, $8193
  ret
digit_4_tiles:
  ld bc, $8292
  ret
digit_5_tiles:
  ld bc, $8393
  ret
digit_6_tiles:
  ld bc, $8390
  ret
digit_7_tiles:
  ld bc, $8492
  ret
digit_8_tiles:
  ld bc, $9490
  ret
digit_9_tiles:
  ld bc, $9493
  ret

; Never entered: the count from the digits kept at D114-D115.
  org $5153
  ld a, (w_script2_state)
  ld b, a
  ld a, (w_script2_timer)
  ld c, a
  jr count_score_digits.from_bc

; w_s16_score_digits = the number of the score's significant digits, 1-4.
count_score_digits:
  ld a, (w_s16_score)
  ld b, a
  ld a, (w_s16_score + 1)
  ld c, a
.from_bc:
  ld a, b
  and $F0
  ld a, 4
  jr nz, .count
  ld a, b
  and a
  ld a, 3
  jr nz, .count
  ld a, c
  and $F0
  ld a, 2
  jr nz, .count
  ld a, 1
.count:
  ld (w_s16_score_digits), a
  ret

; The arc of the entrances: the change of Y in each of its 48 steps.
  org $518A
arc_steps:
  db -4, -3, -3, -2, -3, -2, -3, -2, -2, -1, -2, -1, -2, -1, -1, 0
  db -1, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1
  db 0, 1, 1, 2, 1, 2, 1, 2, 2, 3, 2, 3, 2, 3, 3, 4

; D000-D3FF of WRAM bank 1, the state's work area, cleared.
  org $51C6
clear_work_area:
  xor a
  ld hl, w_s16_kind_sequence
  ld bc, $0400
  call fill_bytes
  ret
