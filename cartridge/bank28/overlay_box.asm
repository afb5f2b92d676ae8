; The best-score box after the third turn: started by the turn-end step
; (w_overlay_step = FF), it opens in four ticks of 8 frames, holds for up to
; 120 frames (A or Start closes it from the 31st), closes in four ticks and
; ends the game. Its band shows map lines 64-111 of 9C00 through the raster
; splits of group 1; the state's step table does not run while it is shown.

OVERLAY_START equ $FF
OVERLAY_SPLITS equ $10        ; group 1 of the raster table
OVERLAY_HOLD equ $15
OVERLAY_CLOSING equ $14

  org $5631
overlay_step:
  ld a, (w_overlay_step)
  and a
  ret z
  cp OVERLAY_START
  jr nz, .step
  ld bc, $9D2F                ; the box image's score cells
  call draw_best_score_in_hblank
  arm_box_splits OVERLAY_SPLITS + 10 + 1
  inc a
  ld (w_overlay_step), a
  ld (w_box_open), a
  ld a, BOX_OPEN_TIME
  ld (w_step_timer), a
  ret
  ds $566F - @, $00           ; spacer (nops): the dispatch's rst stands at 5672
.step:
  and $0F
  dec a
  rst $28
  dw overlay_tick, overlay_tick, overlay_tick, overlay_tick, overlay_hold

; Every 8th frame one size more (opening) or less (closing); the last
; closing tick ends the box and the game.
overlay_tick:
  return_unless_paced 7
  ld a, (w_overlay_step)
  and $F0
  jr z, .opening
  move_box_top_line 4
  ld hl, w_overlay_step
  ld a, (hl)
  dec a
  cp BOX_CLOSING
  jr nz, .shrink
  xor a
  ld (hl), a
  ld (w_stat_step), a
  ldh (rLYC), a
  ld (w_box_top_line), a
  ld (w_box_open), a
  ld hl, rIE
  res 1, (hl)
  ds $56B0 - @, $00           ; spacer (nops): the jump to the tail stands at 56B0
  jp end_game
.shrink:
  ld (hl), a
.splits_of_size:
  and $0F
  add OVERLAY_SPLITS
  ld (w_stat_step), a
  ret
.opening:
  move_box_top_line -4
  ld hl, w_overlay_step
  inc (hl)
  ld a, (hl)
  jr .splits_of_size

; The open box counts its hold down; from the 31st frame A or Start closes
; it, the 120th frame closes it in any case, with sound C7.
overlay_hold:
  ld hl, w_step_timer
  dec (hl)
  jr z, .close
  ld a, (hl)
  cp BOX_INPUT_AFTER
  ret nc
  ld a, OVERLAY_HOLD
  ld (w_overlay_step), a
  xor a
  ld (w_cursor_phase), a
  ld a, (w_joy_pressed)
  and PAD_A | PAD_START
  ret z
.close:
  xor a
  ld (w_step_timer), a
  ld a, OVERLAY_CLOSING
  ld (w_overlay_step), a
  ld (w_stat_step), a
  request_effect $C7
  ret

; No routine calls 5702-5720.
  org $5702
  ds $5721 - @, $00
