; Drawing the BCD counters: two-tile-high digits into a background map (with
; the LCD off or from a VBlank handler), and the level counter's single-tile
; digits on the status line (with the LCD on, each in an HBlank).

; The total's five digits at BC, BC+1, ... (only C advances). Returns C + 4.
  org $2165
draw_total_counter:
  ld a, (w_bcd_counter6)
  and $0F
  call draw_tall_digit
  inc c
  ld a, (w_bcd_counter6 + 1)
  swap a
  and $0F
  call draw_tall_digit
  inc c
  ld a, (w_bcd_counter6 + 1)
  and $0F
  call draw_tall_digit
  inc c
  ld a, (w_bcd_counter6 + 2)
  swap a
  and $0F
  call draw_tall_digit
  inc c
  ld a, (w_bcd_counter6 + 2)
  and $0F
  call draw_tall_digit
  ret

; The level counter's three digits at BC, BC+1, BC+2. Returns C + 2.
  org $2196
draw_level_counter:
  ld a, (w_bcd_counter3)
  and $0F
  call draw_tall_digit
  inc c
  ld a, (w_bcd_counter3 + 1)
  swap a
  and $0F
  call draw_tall_digit
  inc c
  ld a, (w_bcd_counter3 + 1)
  and $0F
  call draw_tall_digit
  ret

; Digit A: its top tile at BC, its bottom tile a map row below. Keeps BC;
; returns DE = 2A, HL = the bottom tile's table entry, A = the bottom tile.
  org $21B3
draw_tall_digit:
  add a, a
  ld e, a
  ld d, 0
  ld hl, tall_digit_tiles
  add hl, de
  ld a, (hl+)
  ld (bc), a
  push bc
  ld a, c
  add $20
  ld c, a
  ld a, b
  adc 0
  ld b, a
  ld a, (hl)
  ld (bc), a
  pop bc
  ret

; Top and bottom tile of each digit.
tall_digit_tiles:
  db $AC, $AD, $AE, $AF, $B0, $B1, $B2, $B3, $B4, $B5
  db $B6, $B7, $B8, $B9, $BA, $BB, $BC, $BD, $BE, $BF

; The level counter on the status line (9C01-9C03), unless the stage has none.
; Returns HL = 9C03, B = the units tile.
  org $27F3
draw_status_counter:
  ld a, (w_stage_code)
  cp $51
  ret z
  ld hl, $9C01
  ld a, (w_bcd_counter3)
  and $0F
  add DIGIT_TILE
  ld b, a
  call wait_hblank
  ld (hl), b
  inc hl
  ld a, (w_bcd_counter3 + 1)
  swap a
  and $0F
  add DIGIT_TILE
  ld b, a
  call wait_hblank
  ld (hl), b
  inc hl
  ld a, (w_bcd_counter3 + 1)
  and $0F
  add DIGIT_TILE
  ld b, a
  call wait_hblank
  ld (hl), b
  ret
