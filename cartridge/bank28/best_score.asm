; The best score of the copy-the-moves game, the last two bytes of the
; progress record: kept when a game ends, drawn as four digits two tiles
; high, with the LCD off or, inside a shown picture, each write in an HBlank.

; w_best_score = w_game_score when the game score is higher.
  org $5CC4
keep_best_score:
  ld a, (w_best_score)
  ld b, a
  ld a, (w_game_score)
  cp b
  ret c
  jr nz, .copy
  ld a, (w_best_score + 1)
  ld b, a
  ld a, (w_game_score + 1)
  cp b
  ret c
  ret z
.copy:
  ld a, (w_game_score)
  ld (w_best_score), a
  ld a, (w_game_score + 1)
  ld (w_best_score + 1), a
  ret

; The four digits of w_best_score at BC to BC + 3 and the 32 cells below,
; stepping only C (which ends 3 on) through DRAW_DIGIT.
draw_best_score_with macro draw_digit
  ld a, (w_best_score)
  swap a
  and $0F
  call draw_digit
  inc c
  ld a, (w_best_score)
  and $0F
  call draw_digit
  inc c
  ld a, (w_best_score + 1)
  swap a
  and $0F
  call draw_digit
  inc c
  ld a, (w_best_score + 1)
  and $0F
  call draw_digit
  ret
  endm

; With the LCD off or in VBlank.
draw_best_score:
  draw_best_score_with draw_score_digit

; While the picture is shown.
draw_best_score_in_hblank:
  draw_best_score_with draw_score_digit_in_hblank

; Digit A's upper tile at BC and its lower tile at BC + 32; BC kept.
draw_score_digit:
  add a
  ld hl, score_digit_tiles
  ld e, a
  ld d, 0
  add hl, de
  ld a, (hl+)
  ld (bc), a
  ld a, (hl)
  ld hl, $20
  add hl, bc
  ld (hl), a
  ret

  org $5D4D
draw_score_digit_in_hblank:
  add a
  ld hl, score_digit_tiles
  ld e, a
  ld d, 0
  add hl, de
  call wait_hblank
  ld a, (hl+)
  ld (bc), a
  ld e, (hl)
  ld hl, $20
  add hl, bc
  call wait_hblank
  ld (hl), e
  ret

; Upper and lower tile of the digits 0-9.
  org $5D6A
score_digit_tiles:
  db $80, $90
  db $92, $92
  db $81, $91
  db $81, $93
  db $82, $92
  db $83, $93
  db $83, $90
  db $84, $92
  db $94, $90
  db $94, $93
