; The head probe of the B action: the point 2 pixels above the box's top at
; the player's X in mode 8; then by X's place in its block column the column
; beside it. A corner hit always moves the player inward and is free. The
; head point and the corner queries break blocks only as w_query_break stands
; at entry. Zero gaps after returns and jumps keep the instructions where the
; translated entry points expect them. Answers 0 for room, else the verdict
; that hit.
; A corner hit let through: the player moved to INSET pixels into his column.
snap_into_column macro inset
  ld a, (w_player_x + 1)
  and $F0
  add inset
  ld (w_player_x + 1), a
  endm

  org $4497
probe_head_b_action:
  ld a, 1
  ld (w_probe_result), a
  probe_y_above_top 2
  probe_x_player
  call query_head
  and a
  ret nz
  ld a, (w_player_x + 1)
  and $0F
  cp 4
  jp c, .left_column
  cp 12
  jp nc, .right_column
  cp 6
  jp c, .left_corner
  cp 10
  jp nc, .right_corner
  jp .room
  ds 13
.left_corner:
  call query_column_left
  and a
  ret z
  snap_into_column 6
.room:
  xor a
  ret
.left_column:
  ld a, 1
  ld (w_query_break), a
  call query_column_left
  ret
  ds 19
.right_column:
  ld a, 1
  ld (w_query_break), a
  call query_column_right
  ret
.right_corner:
  call query_column_right
  and a
  ret z
  snap_into_column 9
  xor a
  ret
