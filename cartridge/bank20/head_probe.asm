; The head probe: is there room above the player? It queries the top of the
; box in mode 8 (two points in some postures and forms); the head's queries may
; break breakable blocks, and a movement that only grazes a block's corner is
; let through by moving the player inward. The answer: 0 free, else blocked.
;
; Every point is written out where it is asked, and the standard probe has a
; case of its own for each place of X in its block column: the instruction
; forms below (HL or direct reads, short or long stores, the order of the
; stores before a query) keep the translated entry points where the
; translation expects them, and zero gaps stand between the cases.

; DST = the word at SRC - C (or + C), the low byte first for the borrow.
head_point_sub_c macro SRC, DST
  ld hl, SRC + 1
  ld a, (hl-)
  sub c
  ldh (DST + 1), a
  ld a, (hl)
  sbc 0
  ldh (DST), a
  endm
head_point_add_c macro SRC, DST
  ld hl, SRC + 1
  ld a, (hl-)
  add c
  ldh (DST + 1), a
  ld a, (hl)
  adc 0
  ldh (DST), a
  endm
; The same read from the high byte up, with long stores.
head_point_sub_c_long macro SRC, DST
  ld hl, SRC
  ld a, (hl+)
  ld b, a
  ld a, (hl)
  sub c
  ld (DST + 1), a
  ld a, b
  sbc 0
  ld (DST), a
  endm
head_point_add_c_long macro SRC, DST
  ld hl, SRC
  ld a, (hl+)
  ld b, a
  ld a, (hl)
  add c
  ld (DST + 1), a
  ld a, b
  adc 0
  ld (DST), a
  endm

; w_query_break = 1.
head_break_on macro
  ld a, 1
  ld (w_query_break), a
  endm
head_break_on_hl macro
  ld hl, w_query_break
  ld (hl), 1
  endm

; Break permission while the player acts or moves, written out.
head_break_while_moving_inline macro
  ld a, (w_player_action)
  ld hl, w_player_move_counter
  or (hl)
  jr z, @ + 7
  head_break_on
  endm

; A corner query's answer (A): 0 is free; a hit is 1 without an action, or
; with one the player moved inward to OFFSET pixels into its block column and
; free. The hit's test leaves Z set without an action.
head_corner_hit macro
  and a
  ret z
  ld a, (w_player_action)
  and a
  endm
head_corner_snap macro OFFSET
  ld a, (w_player_x + 1)
  and $F0
  add OFFSET
  ld (w_player_x + 1), a
  xor a
  ret
  endm
head_corner_snap_hl macro OFFSET
  ld hl, w_player_x + 1
  ld a, (hl)
  and $F0
  add OFFSET
  ld (hl), a
  xor a
  ret
  endm

; 4-5, each a case of its own: the column to the left, break permission while
; acting or moving, a hit corrected to 6 pixels in.
head_corner_left_case macro
  head_break_while_moving_inline
  call query_column_left
  head_corner_hit
  ld a, 1
  ret z
  head_corner_snap_hl 6
  endm

; The two points 3 pixels inside the box's sides, 2 above its top: Y in C
; first, then X.
head_point_y_above_2 macro
  ld a, (w_player_hitbox + HITBOX_TOP)
  ld c, a
  ld a, 2
  sub c
  ld c, a
  endm
head_point_left_3 macro
  ld a, (w_player_hitbox + HITBOX_LEFT)
  add 3
  cpl
  inc a
  ld c, a
  endm
head_point_right_3 macro
  ld a, (w_player_hitbox + HITBOX_RIGHT)
  sub 3
  ld c, a
  endm

  org $4186
probe_head:
  xor a
  ld (w_query_break), a
  ld a, (w_player_status_mode)
  and a
  jp nz, probe_head_status_mode
  ld a, (w_alt_tileset_active)
  and a
  jp nz, probe_head_form
  ld a, (w_player_state)
  cp $0E
  jr z, .low
  cp $0F
  jr z, .low
  jp probe_head_standard
.low:
  ld a, (w_joy_pressed)
  bit 0, a
  jp nz, probe_head_low_action
  jp probe_head_low

; 5 pixels inside the sides at the top; only the first query may break.
probe_head_status_mode:
  ld a, 1
  ld (w_probe_result), a
  head_break_on
  ld a, (w_player_hitbox + HITBOX_TOP)  ; Y + top
  cpl
  inc a
  ld c, a
  head_point_sub_c w_player_y, h_query_y
  ld a, (w_player_hitbox + HITBOX_LEFT)  ; X + left + 5: C = -left - 5
  cpl
  sub 4
  ld c, a
  head_point_sub_c w_player_x, h_query_x
  call query_head
  and a
  ret nz
  ld a, (w_player_hitbox + HITBOX_RIGHT)
  sub 5
  ld c, a
  head_point_add_c w_player_x, h_query_x
  call query_head
  ret

; In a form both queries may break.
probe_head_form:
  head_point_y_above_2
  head_point_sub_c w_player_y, h_query_y
  head_point_left_3
  head_point_sub_c w_player_x, h_query_x
  ld a, 1
  ld (w_probe_result), a
  head_break_on
  call query_head
  and a
  ret nz
  head_break_on
  head_point_right_3
  head_point_add_c w_player_x, h_query_x
  call query_head
  ret

; The head point at the player's X, 2 pixels higher while crouched; then a
; case for each place of X in its block column.
  org $424E
probe_head_standard:
  call head_break_while_moving
  ld a, 1
  ld (w_probe_result), a
  ld a, (w_player_crouched)
  and a
  jr z, .uncrouched
  ld a, 2
.uncrouched:
  ld b, a
  ld a, (w_player_hitbox + HITBOX_TOP)
  ld c, a
  ld a, b
  sub c
  ld c, a
  head_point_sub_c w_player_y, h_query_y
  ld hl, w_player_x
  ld a, (hl+)
  ldh (h_query_x), a
  ld a, (hl)
  ld (h_query_x + 1), a
  call query_head
  and a
  ret nz
; X's low nibble: 0 by the AND, 6-12 by compares, then A counts down (each
; DEC A meets the next value from 1) with the compares of 13 and 14 between.
  ld a, (w_player_x + 1)
  and $0F
  jp z, head_column_0
  cp 6
  jp z, head_free_6
  cp 7
  jp z, head_free_7
  cp 8
  jp z, head_free_8
  cp 9
  jp z, head_free_9
  cp 10
  jp z, head_corner_10
  cp 11
  jp z, head_corner_11
  cp 12
  jp z, head_column_12
  dec a
  jp z, head_column_1
  dec a
  jp z, head_column_2
  dec a
  jp z, head_column_3
  cp 13 - 3
  jp z, head_column_13
  dec a
  jp z, head_corner_4
  dec a
  jp z, head_corner_5
  cp 14 - 5
  jp z, head_column_14
  jr head_column_15

; 6-9: free.
head_free_6:
  xor a
  ret
head_free_7:
  xor a
  ret
; 0-3: the column to the left with break permission; 12-15 the one to the right.
head_column_0:
  head_break_on
  call query_column_left
  ret
head_free_8:
  xor a
  ret
head_free_9:
  xor a
  ret
  org $42DF
head_column_1:
  head_break_on
  call query_column_left
  ret
  org $42E9
head_column_2:
  head_break_on
  call query_column_left
  ret
  org $42F3
head_column_3:
  head_break_on_hl
  call query_column_left
  ret
  org $42FE
head_column_15:
  head_break_on
  call query_column_right
  ret
  org $4309
head_column_12:
  head_break_on_hl
  call query_column_right
  ret
  org $4313
head_column_13:
  head_break_on
  call query_column_right
  ret

; 4-5.
  org $431D
head_corner_4:
  head_corner_left_case
  org $4342
head_corner_5:
  head_corner_left_case

; The low states: the two points without break.
  org $4369
probe_head_low:
  ld a, 1
  ld (w_probe_result), a
  probe_y_above_top 2
  probe_x_left_in 3
  call query_head
  and a
  ret nz
  probe_x_right_in 3
  call query_head
  ret

; The low states with A newly pressed: the action set for the move up, taken
; back when a point is blocked (the answer then the last verdict).
  org $43C3
probe_head_low_action:
  ld a, 1
  ld (w_probe_result), a
  ld a, 1
  ld (w_query_break), a
  ld hl, w_player_action
  ld (hl), 1
  head_point_y_above_2
  head_point_sub_c_long w_player_y, h_query_y
  head_point_left_3
  head_point_sub_c_long w_player_x, h_query_x
  call query_head
  and a
  jp nz, .blocked
  head_break_on_hl
  head_point_right_3
  head_point_add_c_long w_player_x, h_query_x
  call query_head
  and a
  ret z
.blocked:
  xor a
  ld hl, w_player_action
  ld (hl), a
  ld a, (w_query_verdict)
  ret

; 14 and 10-11 beyond the low states' paths.
head_column_14:
  head_break_on
  call query_column_right
  ret

; Break permission while the player acts or moves.
  org $443E
head_break_while_moving:
  ld a, (w_player_action)
  ld hl, w_player_move_counter
  or (hl)
  ret z
  head_break_on
  ret

; 10-11: the column to the right, corrected to 9 pixels in.
head_corner_10:
  call head_break_while_moving
  call query_column_right
  head_corner_hit
  ld a, 1
  ret z
  head_corner_snap 9
  org $4468
head_corner_11:
  head_break_while_moving_inline
  call query_column_right
  head_corner_hit
  jr nz, .snap
  ld a, 1
  ret
.snap:
  head_corner_snap 9
