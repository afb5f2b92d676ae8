; The window status line along the bottom of the screen: the two counters in
; ordinary levels, the play time and the best time in the timed level. Also
; the timed level's clock and its best time.

DIGIT_TILES equ $AC
MARK_COUNTER3 equ $B6
MARK_COUNTER6 equ $B7
TIME_SEPARATOR equ $B8
STATUS_LINE equ $9C00
STATUS_WY equ $8A
STATUS_WX equ $88
STATUS_WX_TIMED equ $80
STATUS_ATTRIBUTE equ 1
LCDC_WINDOW_ON equ 5
LCDC_WINDOW_MAP equ 6

; The clock's byte at HL wrapped to 0, the one before it (HL - 1) one on in
; BCD; on to .draw while that stays below 60.
clock_carry_into_next macro
  xor a
  ld (hl-), a
  ld a, (hl)
  add 1
  daa
  ld (hl), a
  cp $60
  jr c, .draw
  endm

  org $537D
write_status_line:
  ld a, (w_level_kind)
  cp LEVEL_KIND_LOCKING
  jr nz, .line
  ld hl, w_lcdc_value
  res LCDC_WINDOW_ON, (hl)
  ret
.line:
  call look_up_stage_code
  ld a, (w_stage_code)
  cp STAGE_TIMED
  jp z, .timed
  ld hl, STATUS_LINE
  ld (hl), MARK_COUNTER3
  inc l
  ld a, (w_bcd_counter3)
  and $0F
  add DIGIT_TILES
  ld (hl+), a
  ld a, (w_bcd_counter3 + 1)
  digit_pair_tiles DIGIT_TILES
  ld (hl), MARK_COUNTER6
  inc l
  ld a, (w_bcd_counter6)
  and $0F
  add DIGIT_TILES
  ld (hl+), a
  ld a, (w_bcd_counter6 + 1)
  digit_pair_tiles DIGIT_TILES
  ld a, (w_bcd_counter6 + 2)
  digit_pair_tiles DIGIT_TILES
  ld b, 13
  call .attributes
  ld a, STATUS_WX
.window:
  ld (w_wx_value), a
  ld a, STATUS_WY
  ld (w_wy_value), a
  ld hl, w_lcdc_value
  set LCDC_WINDOW_MAP, (hl)
  set LCDC_WINDOW_ON, (hl)
  ret
.timed:
  ld hl, STATUS_LINE
  ld a, (w_play_minutes)
  digit_pair_tiles DIGIT_TILES
  ld (hl), TIME_SEPARATOR
  inc l
  ld a, (w_play_seconds)
  digit_pair_tiles DIGIT_TILES
  inc l
  ld (hl), $A2
  inc l
  ld (hl), $A3
  inc l
  ld (hl), $B9
  inc l
  ld (hl), MARK_COUNTER6
  inc l
  ld a, (w_best_time)
  digit_pair_tiles DIGIT_TILES
  ld (hl), TIME_SEPARATOR
  inc l
  ld a, (w_best_time + 1)
  digit_pair_tiles DIGIT_TILES
  ld b, 15
  call .attributes
  ld a, STATUS_WX_TIMED
  jr .window
; Colour model: attribute 1 in the first B cells of the line.
.attributes:
  ldh a, (h_kqv_flag)
  and a
  ret z
  ld a, 1
  ldh (rVBK), a
  ld hl, STATUS_LINE
  ld a, STATUS_ATTRIBUTE
  call fill_short
  xor a
  ldh (rVBK), a
  ret

; Once per played frame of the timed level: the clock's frames, seconds and
; minutes (BCD), which stop at 59:59; drawn once a second in an HBlank.
  org $5492
tick_play_time:
  ld a, (w_stage_code)
  cp STAGE_TIMED
  ret nz
  ld a, (w_progress_flags)
  and a
  ret nz
  ld hl, w_play_frames
  ld a, (hl)
  add 1
  daa
  ld (hl), a
  cp $60
  ret c
  clock_carry_into_next
  clock_carry_into_next
  ld a, $59
  ld (hl+), a
  ld (hl), a
.draw:
  ld a, (w_play_minutes)
  ld b, a
  swap a
  and $0F
  add DIGIT_TILES
  ld d, a
  ld a, b
  and $0F
  add DIGIT_TILES
  ld e, a
  ld a, (w_play_seconds)
  ld b, a
  swap a
  and $0F
  add DIGIT_TILES
  ld c, a
  ld a, b
  and $0F
  add DIGIT_TILES
  ld b, a
  call wait_hblank
  ld hl, STATUS_LINE
  ld (hl), d
  inc l
  ld (hl), e
  inc l
  inc l
  ld (hl), c
  inc l
  ld (hl), b
  ret

; The timed level's end: a play time below the best one is the new best time
; (minutes, then seconds; the frames are not compared).
  org $5506
update_best_time:
  ld a, (w_best_time)
  ld b, a
  ld a, (w_play_minutes)
  cp b
  jr c, .new_best
  ret nz
  ld a, (w_best_time + 1)
  ld b, a
  ld a, (w_play_seconds)
  cp b
  ret nc
.new_best:
  ld a, (w_play_minutes)
  ld (w_best_time), a
  ld a, (w_play_seconds)
  ld (w_best_time + 1), a
  ld a, 1
  ld (w_new_best_time), a
  ret
