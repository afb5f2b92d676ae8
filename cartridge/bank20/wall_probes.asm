; The wall probes: is the level solid beside the player's lower body, 7 pixels
; above the box's bottom (1 pixel while inside a block or in the form of
; w_form_flag_0b), on the right, the left or the side the player faces? A free
; point under a solid block row ducks the player into the gap and pushes him
; 2 pixels on. The answer: 0 free, else a value with a non-zero low nibble.
;
; Each side has its own point code and its own copy of the query's first
; steps; the Y step is written out once per lift. The instruction forms (the
; 16-bit add through HL, the long stores, the split loads of HL, the branch
; orders) and the zero gaps (never run) keep every instruction where the
; translated entry points expect one.

; C = lift (in B) - the box's bottom.
lift_less_bottom_in_c macro
  ld a, b
  ld h, high(w_player_hitbox + HITBOX_BOTTOM)
  ld l, low(w_player_hitbox + HITBOX_BOTTOM)
  sub (hl)
  ld c, a
  endm

; The point's row kept and the point asked: free, the shared steps; blocked,
; the shared steps while the status timer runs, else the caller's return of the
; answer (in B). JUMP (jp or jr) reaches the free steps.
query_probe_row macro jump
  ldh a, (h_query_y + 1)
  and $F0
  ld (w_wall_probe_row), a
  call query_wall
  and $0F
  jump z, wall_probe_free
  ld a, (w_player_status_timer)
  and a
  jr nz, wall_probe_blocked_in_time
  endm

; The side the player faces.
  org $4000
probe_facing_wall:
  ld a, 1
  ld (w_probe_result), a
  ld (w_query_break), a
  ld a, (w_player_facing)
  and a
  jp z, probe_left_wall.point
  jr probe_right_wall.point

  org $4011
probe_right_wall:
  ld a, 1
  ld (w_probe_result), a
  ld (w_query_break), a
.point:
  ld b, 7                               ; the lift, 1 on .near
; h_query_x = X + (right - 1): the offset in DE added to X in HL.
  ld d, 0
  ld a, (w_player_hitbox + HITBOX_RIGHT)
  dec a
  ld e, a
  ld a, (w_player_x)
  ld h, a
  ld a, (w_player_x + 1)
  ld l, a
  add hl, de
  ld a, h
  ld (h_query_x), a
  ld a, l
  ldh (h_query_x + 1), a
  ld a, (w_inside_block_flag)
  and a
  jr nz, .near
  ld a, (w_form_flag_0b)
  and a
  jp nz, .near
; h_query_y = Y - (lift - bottom).
  lift_less_bottom_in_c
  ld a, (w_player_y + 1)
  sub c
  ldh (h_query_y + 1), a
  ld a, (w_player_y)
  sbc 0
  ldh (h_query_y), a
  jr .row
  ds 1
; Inside a block or in the form: the same with the lift 1.
.near:
  ld b, 1
  lift_less_bottom_in_c
  ld hl, w_player_y + 1
  ld a, (hl)
  sub c
  ld (h_query_y + 1), a
  ld a, (w_player_y)
  sbc 0
  ld (h_query_y), a
.row:
  query_probe_row jp
  ld a, b
  ret
  ds 1

; Unreached: clear A and return.
  org $4087
  xor a
  ret

  org $4089
probe_left_wall:
  ld a, 1
  ld (w_probe_result), a
  ld (w_query_break), a
.point:
  ld b, 7                               ; the lift, 1 on .near
; h_query_x = X - (-left - 1).
  ld a, (w_player_hitbox + HITBOX_LEFT)
  add 1
  cpl
  inc a
  ld c, a
  ld hl, w_player_x + 1
  ld a, (hl)
  sub c
  ld (h_query_x + 1), a
  ld a, (w_player_x)
  jr nc, @ + 3
  dec a
  ld (h_query_x), a
  ld hl, w_inside_block_flag
  ld a, (hl)
  and a
  jp nz, .near
  ld hl, w_form_flag_0b
  ld a, (hl)
  and a
  jp nz, .near
; h_query_y = Y - (lift - bottom).
  lift_less_bottom_in_c
  ld hl, h_query_y + 1
  ld a, (w_player_y + 1)
  sub c
  ld (hl-), a
  ld a, (w_player_y)
  jr nc, @ + 3
  dec a
  ld (hl), a
  jr .row
  ds 1
; Inside a block or in the form: the same with the lift 1.
.near:
  ld b, 1
  ld a, b
  ld hl, w_player_hitbox + HITBOX_BOTTOM
  sub (hl)
  ld c, a
  ld hl, h_query_y + 1
  ld a, (w_player_y + 1)
  sub c
  ld (hl-), a
  ld a, (w_player_y)
  sbc 0
  ld (hl), a
.row:
  query_probe_row jr
wall_probe_answer_b:
  ld a, b
  ret

; The shared steps. Blocked while the status timer runs: the row above is
; asked too, with break permission, and the answer is 1.
wall_probe_blocked_in_time:
  ld a, 1
  ld (w_query_break), a
  call query_row_above
  ld a, 1
  ld (w_query_verdict), a
  ret
; The point is free. The body's whole height in the probe's row: free.
wall_probe_free:
  ld a, (w_player_hitbox + HITBOX_TOP)
  ld b, a
  ld a, (w_player_y + 1)
  add b
  add 2
  and $F0
  ld b, a
  ld a, (w_wall_probe_row)
  cp b
  jr nz, .upper
.answer_0:
  xor a
  ret
; Only the one row above is asked; its answer stays in B.
.upper:
  ld a, 1
  ld (w_query_break), a
  call query_row_above
  and $0F
  ret z
  ld a, (w_player_action)
  and a
  jr nz, wall_probe_answer_b
  ld a, (w_player_status_timer)
  and a
  jr nz, wall_probe_answer_b
  ld a, (w_inside_block_flag)
  and a
  jr nz, wall_probe_answer_b
  ld a, (w_player_crouched)
  and a
  jr nz, wall_probe_answer_b
  ld a, (w_player_on_object)
  and a
  jr nz, wall_probe_answer_b
  ld a, (w_alt_tileset_active)
  and a
  jr nz, wall_probe_answer_b
; Duck into the gap: by the held direction, else the push direction, else
; the facing.
  ld a, 1
  ld (w_player_crouched), a
  ld a, (w_joy_held)
  bit 4, a
  jr nz, .push_right
  bit 5, a
  jr nz, .push_left
  ld a, (w_tile_push_direction)
  cp 1
  jr z, .push_right
  cp 2
  jr z, .push_left
  ld a, (w_player_facing)
  dec a
  jr z, .push_right
.push_left:
  ld b, 2
  call move_player_left
  jr .answer_0
.push_right:
  ld b, 2
  call move_player_right
  jr .answer_0
