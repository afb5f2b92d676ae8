; The head probe: is there room above the player? It queries the top of the
; box in mode 8 (two points in some postures and forms); the head's queries may
; break breakable blocks, and a movement that only grazes a block's corner is
; let through by moving the player inward. The answer: 0 free, else blocked.

; The head's two points, 3 pixels inside the box's sides and 2 above its top;
; the second is asked only after a passable answer, which leaves the point's Y.
head_point_left_inset_3 macro
  probe_y_above_top 2
  probe_x_left_in 3
  endm
head_point_right_inset_3 macro
  probe_x_right_in 3
  endm

  org $4186
probe_head:
  xor a
  ld (w_query_break), a
  ld a, (w_player_status_mode)
  and a
  jr nz, .status_mode
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .form
  ld a, (w_player_state)
  cp $0E
  jr z, .low
  cp $0F
  jp nz, probe_head_standard
.low:
  ld a, (w_joy_pressed)
  bit 0, a
  jp nz, probe_head_low_action
  jp probe_head_low

; 5 pixels inside the sides at the top; only the first query may break.
.status_mode:
  ld a, 1
  ld (w_probe_result), a
  ld (w_query_break), a
  probe_y_above_top 0
  probe_x_left_in 5
  call query_head
  and a
  ret nz
  probe_x_right_in 5
  call query_head
  ret

; In a form both queries may break.
.form:
  ld a, 1
  ld (w_probe_result), a
  ld (w_query_break), a
  head_point_left_inset_3
  call query_head
  and a
  ret nz
  ld a, 1
  ld (w_query_break), a
  head_point_right_inset_3
  call query_head
  ret

; The head point at the player's X, 2 pixels higher while crouched; then by
; X's place in its block column the column beside it.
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
  probe_y_up_by_c
  probe_x_player
  call query_head
  and a
  ret nz
  ld a, (w_player_x + 1)
  and $0F
  cp 4
  jr c, .left_column
  cp 12
  jr nc, .right_column
  cp 6
  jr c, .left_corner
  cp 10
  jr c, .room
  call head_break_while_moving
  call query_column_right
  ld c, 9
  jr .corner
.left_corner:
  call head_break_while_moving
  call query_column_left
  ld c, 6
; A corner hit: blocked, or while the player acts moved inward and free.
.corner:
  and a
  ret z
  ld a, (w_player_action)
  and a
  ld a, 1
  ret z
  ld a, (w_player_x + 1)
  and $F0
  add c
  ld (w_player_x + 1), a
.room:
  xor a
  ret
.left_column:
  ld a, 1
  ld (w_query_break), a
  call query_column_left
  ret
.right_column:
  ld a, 1
  ld (w_query_break), a
  call query_column_right
  ret

; The low states: the two points without break.
  org $4369
probe_head_low:
  ld a, 1
  ld (w_probe_result), a
  head_point_left_inset_3
  call query_head
  and a
  ret nz
  head_point_right_inset_3
  call query_head
  ret

; The low states with A newly pressed: the action set for the move up, taken
; back when a point is blocked (the answer then the last verdict).
  org $43C3
probe_head_low_action:
  ld a, 1
  ld (w_probe_result), a
  ld (w_query_break), a
  ld (w_player_action), a
  head_point_left_inset_3
  call query_head
  and a
  jr nz, .blocked
  ld a, 1
  ld (w_query_break), a
  head_point_right_inset_3
  call query_head
  and a
  ret z
.blocked:
  xor a
  ld (w_player_action), a
  ld a, (w_query_verdict)
  ret

; Break permission while the player acts or moves.
head_break_while_moving:
  ld a, (w_player_action)
  ld hl, w_player_move_counter
  or (hl)
  ret z
  ld a, 1
  ld (w_query_break), a
  ret
