; The level-marks window screen of both models: a window over the whole
; picture with a two-tile mark for each of the levels 0-49 whose bit is set in
; w_level_bits2, and either w_mark_actor on the current level's mark or, once
; every mark is set, w_complete_actor. Bank 13 steps and draws the two
; actors every frame. The plain-stream loader in front is shared with the
; monochrome counter screens' graphics loader.

WINDOW_MARKS          equ 50
WINDOW_MARK_LOWER     equ $20           ; the lower half one map row down
WINDOW_MARK_SNIPPET   equ $14           ; the far call's 20 bytes

; w_mark_actor and w_complete_actor: Y, X, frame, attribute XOR, timer,
; sequence position, state.
MARK_ACTOR_XOR        equ w_mark_actor + 3
MARK_ACTOR_STATE      equ w_mark_actor + 6
COMPLETE_ACTOR_XOR    equ w_complete_actor + 3
COMPLETE_ACTOR_STATE  equ w_complete_actor + 6

; The plain run-length stream at HL into 8000 on: from bank 55, or from bank A.
  org $4036
load_bank_55_stream_8000:
  ld a, $55
load_stream_8000:
  ld (w_load_bank), a
  ld bc, $8000
  call decode_run_length_from_bank
  ret

; The screen's set-up, with the LCD off until its last instruction.
  org $4042
set_up_level_marks_window:
  call switch_lcd_off
  call clear_shadow_oam
  ld hl, MARK_ACTOR_STATE
  ld bc, $0000
  call start_window_actor
  ld hl, COMPLETE_ACTOR_STATE
  ld bc, $0000
  call start_window_actor
  xor a
  ld (MARK_ACTOR_XOR), a
  ld (COMPLETE_ACTOR_XOR), a
  call total_progress
  ld a, (w_progress_totals + 4)         ; hundreds of the marks' total: all 50 set
  and a
  jp z, .current_level
  ld hl, COMPLETE_ACTOR_STATE
  ld bc, $0110
  call start_window_actor
  ldh a, (h_scroll_y)
  add a, $48
  ld (w_complete_actor), a
  ldh a, (h_scroll_x)
  add a, $78
  ld (w_complete_actor + 1), a
  jp .quiet
.current_level:
  call test_level_bit2
  and a
  jr z, .quiet
  ld a, (w_scene_select)
  and a
  jr nz, .quiet
  ld hl, MARK_ACTOR_STATE
  ld bc, $0108
  call start_window_actor
  call copy_mark_position_snippet
  call w_farcall_snippets               ; bank 13 puts w_mark_actor on the mark
  ld a, (w_mark_actor)
  sub $80
  ld hl, h_scroll_y
  add a, (hl)
  ld (w_mark_actor), a
  ld hl, h_scroll_x
  ld a, (w_mark_actor + 1)
  add a, (hl)
  ld (w_mark_actor + 1), a
.quiet:
  xor a
  ld (w_complete_actor_quiet), a
  ld (w_mark_actor_quiet), a
  xor a
  ld (w_screen_alt_tiles), a
  ld a, 4
  ld (w_screen_family), a
  call load_screen_maps_for_model
  ldh a, (h_kqv_flag)
  cp 1
  jr nz, .monochrome
  ld hl, $5D35
  ld a, $15
  call load_stream_8000
  ld a, 2
  ld (MARK_ACTOR_XOR), a
  dec a
  ld (COMPLETE_ACTOR_XOR), a
  jr .window
.monochrome:
  ld hl, $5E09
  call decode_tiles_8000_97ff
  ldh a, (h_xqv_flag)
  and a
  jr z, .window
  ld a, 7
  call xqv_packet
.window:
  ld a, 7
  ldh (rWX), a
  xor a
  ldh (rWY), a
  call draw_window_level_marks
  ld a, 1
  ld (w_fade_active), a
  call restart_level_song
  call start_fade_in
  ld a, $E7                             ; LCD, window at 9C00, tiles 8800, 8x16 sprites
  ldh (rLCDC), a
  ret

; An actor record from its state byte at HL down: state B, sequence position
; C, and timer 1 when C is non-zero (its first step at the first frame), else
; 0. BC is kept.
  org $410C
start_window_actor:
  ld (hl), b
  dec hl
  ld (hl), c
  dec hl
  xor a
  ld (hl), a
  or c
  jr z, .done
  inc (hl)
.done:
  ret

; Every mark whose bit is set, walking each byte of w_level_bits2 round once,
; so that the bits stay as they were.
  org $4117
draw_window_level_marks:
  ld hl, w_level_bits2
  ld b, 0                               ; mark number
.byte:
  ld c, 8
.bit:
  rrc (hl)
  push hl
  call c, draw_window_level_mark
  pop hl
  inc b
  dec c
  jr nz, .bit
  inc hl
  ld a, b
  cp 7 * 8
  jp nz, .byte
  ret

; Mark B: its upper tile at the record's map address, its lower tile one row
; below (on the address's low byte). The bits above the last mark draw
; nothing. BC is kept.
  org $4131
draw_window_level_mark:
  ld a, b
  cp WINDOW_MARKS
  ret nc
  add a, a
  add a, a
  add a, low(window_level_mark_table)
  ld l, a
  ld a, 0
  adc a, high(window_level_mark_table)
  ld h, a
  ld e, (hl)
  inc hl
  ld d, (hl)
  inc hl
  ld a, (hl+)
  ld l, (hl)
  ld h, a
  ld (hl), e
  ld a, l
  add a, WINDOW_MARK_LOWER
  ld l, a
  ld (hl), d
  ret

; Mark n with upper tile T: T, its lower tile T + 10, then the window-map
; address high and low, in a grid of five rows of ten from 9C85, every other
; map row. The upper tiles run 2E, 2F, 40-4F, 60-6F, 80-8F in mark order.
window_level_mark macro n, tile
  db tile, tile + $10
  db high($9C85 + $40 * (n / 10) + n % 10), low($9C85 + $40 * (n / 10) + n % 10)
  endm

  org $414D
window_level_mark_table:
  window_level_mark 0, $2E
  window_level_mark 1, $2F
  window_level_mark 2, $40
  window_level_mark 3, $41
  window_level_mark 4, $42
  window_level_mark 5, $43
  window_level_mark 6, $44
  window_level_mark 7, $45
  window_level_mark 8, $46
  window_level_mark 9, $47
  window_level_mark 10, $48
  window_level_mark 11, $49
  window_level_mark 12, $4A
  window_level_mark 13, $4B
  window_level_mark 14, $4C
  window_level_mark 15, $4D
  window_level_mark 16, $4E
  window_level_mark 17, $4F
  window_level_mark 18, $60
  window_level_mark 19, $61
  window_level_mark 20, $62
  window_level_mark 21, $63
  window_level_mark 22, $64
  window_level_mark 23, $65
  window_level_mark 24, $66
  window_level_mark 25, $67
  window_level_mark 26, $68
  window_level_mark 27, $69
  window_level_mark 28, $6A
  window_level_mark 29, $6B
  window_level_mark 30, $6C
  window_level_mark 31, $6D
  window_level_mark 32, $6E
  window_level_mark 33, $6F
  window_level_mark 34, $80
  window_level_mark 35, $81
  window_level_mark 36, $82
  window_level_mark 37, $83
  window_level_mark 38, $84
  window_level_mark 39, $85
  window_level_mark 40, $86
  window_level_mark 41, $87
  window_level_mark 42, $88
  window_level_mark 43, $89
  window_level_mark 44, $8A
  window_level_mark 45, $8B
  window_level_mark 46, $8C
  window_level_mark 47, $8D
  window_level_mark 48, $8E
  window_level_mark 49, $8F

; Bank 13's positioning of w_mark_actor, copied to the first far-call slot.
  org $4215
copy_mark_position_snippet:
  ld hl, mark_position_snippet
  ld de, w_farcall_snippets
  ld b, WINDOW_MARK_SNIPPET
  call copy_short
  ret

; Runs from RAM: maps bank 13 in place of this one around the call.
mark_position_snippet:
  far_call $13, place_mark_figure
