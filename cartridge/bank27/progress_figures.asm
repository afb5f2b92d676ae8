; The figures of the progress record: the save counter, and the three
; completion totals (2 per set bit of a level bit set) with the check that
; all three reached 100 and their drawing on the totals screen.

TOTAL_DIGIT_TILES equ $50
TIME_SEPARATOR_TOTALS equ $77
LEVEL_LAST equ 50
BITS_COUNTED equ 50

; The 32-bit w_progress_counter + 1, least significant byte first.
  org $5FC7
count_save:
  ld a, (w_progress_counter + 3)
  add 1
  ld (w_progress_counter + 3), a
  ld a, (w_progress_counter + 2)
  adc 0
  ld (w_progress_counter + 2), a
  ld a, (w_progress_counter + 1)
  adc 0
  ld (w_progress_counter + 1), a
  ld a, (w_progress_counter)
  adc 0
  ld (w_progress_counter), a
  ret

  org $6060
check_completion:
  call compute_progress_totals
  ld a, (w_progress_totals)
  ld b, a
  ld a, (w_progress_totals + 2)
  and b
  ld b, a
  ld a, (w_progress_totals + 4)
  and b
  ret z
  ld a, (w_progress_mode)
  cp PROGRESS_MODE_COMPLETE
  ret z
  ld a, LEVEL_LAST
  ld (w_level), a
  ld (w_alt_level), a
  ld a, PROGRESS_MODE_COMPLETE
  ld (w_progress_mode), a
  ld a, 1
  ld (w_state6_request), a
  ret

  org $608B
compute_progress_totals:
  call count_level_bits4
  ld a, d
  ld (w_progress_totals), a
  ld a, e
  ld (w_progress_totals + 1), a
  call count_level_bits1
  ld a, d
  ld (w_progress_totals + 2), a
  ld a, e
  ld (w_progress_totals + 3), a
  call count_level_bits2
  ld a, d
  ld (w_progress_totals + 4), a
  ld a, e
  ld (w_progress_totals + 5), a
  ret

; D:E = 2 per set bit of the set at HL: D the hundreds, E tens and units in
; BCD. Each byte turns through all eight positions and ends as it was; the
; bound is tested after whole bytes, so all seven bytes count.
count_level_bits4:
  ld hl, w_level_bits4
  jr count_level_bits
count_level_bits1:
  ld hl, w_level_bits1
  jr count_level_bits
count_level_bits2:
  ld hl, w_level_bits2
count_level_bits:
  ld de, 0
  ld b, d
  ld c, 8
.bit:
  bit 0, (hl)
  call nz, add_two_to_total
  rrc (hl)
  inc b
  dec c
  jr nz, .bit
  ld c, 8
  inc l
  ld a, b
  cp BITS_COUNTED
  jr c, .bit
  ret

add_two_to_total:
  ld a, e
  add 2
  daa
  ld e, a
  ld a, d
  adc 0
  ld d, a
  ret

; On the totals screen's window map, rows 5, 9 and 13 from column 7.
draw_completion_totals:
  ld de, w_progress_totals
  ld hl, $9CA7
  call draw_total
  ld de, w_progress_totals + 2
  ld hl, $9D27
  call draw_total
  ld de, w_progress_totals + 4
  ld hl, $9DA7
  call draw_total
  ret

; The total at DE into the cells HL to HL + 2, without leading zeros (those
; cells keep the map's tiles).
draw_total:
  ld a, (de)
  and a
  jr z, .below_100
  add TOTAL_DIGIT_TILES
  ld (hl), a
  inc l
  inc de
  ld a, (de)
  swap a
  and $0F
  jr .tens
.below_100:
  inc l
  inc de
  ld a, (de)
  swap a
  and $0F
  jr z, .units
.tens:
  add TOTAL_DIGIT_TILES
  ld (hl), a
.units:
  inc l
  ld a, (de)
  and $0F
  add TOTAL_DIGIT_TILES
  ld (hl), a
  ret

; The timed stage only: a label of two words, SPEED TRIAL in the letters of
; the full tile set (a letter's tile is its character code + 20), and the best
; time at row 15.
  org $6121
draw_best_time_line:
  ld a, (w_stage_code)
  cp STAGE_TIMED
  ret nz
  ld hl, $9DE2
  ld a, $73
  ld (hl+), a
  ld a, $70
  ld (hl+), a
  ld a, $65
  ld (hl+), a
  ld a, $65
  ld (hl+), a
  ld a, $64
  ld (hl+), a
  inc l
  ld a, $74
  ld (hl+), a
  ld a, $72
  ld (hl+), a
  ld a, $69
  ld (hl+), a
  ld a, $61
  ld (hl+), a
  ld a, $6C
  ld (hl+), a
  inc l
  ld a, (w_best_time)
  digit_pair_tiles TOTAL_DIGIT_TILES
  ld (hl), TIME_SEPARATOR_TOTALS
  inc l
  ld a, (w_best_time + 1)
  digit_pair_tiles TOTAL_DIGIT_TILES
  ret
