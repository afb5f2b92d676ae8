; The patrolling thrower's projectile (type 0x1C): it waits where it was
; spawned while its count (h_obj_countdown) runs down, then flies 2 pixels a
; frame sideways along its arc, its picture flipped every 5 updates, set back
; onto any floor it meets; gone at the player's contact (any state) or at a
; wall 4 pixels above it.

; The arc: 21 steps still, up 7 pixels and back, then falling 2 a frame.
  org $40E0
patrol_thrown_arc_steps:
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db 0, 0, 0, 0, 0, -2, -2, -1, -1, -1, 0, 1, 1, 1, 2, $80

  org $785D
patrol_thrown_left:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr nz, patrol_thrown_right.wait
  ld l, low(h_obj_x)
  ld a, (hl)
  sub 2
  ld (hl+), a
  jr nc, patrol_thrown_right.moved
  dec (hl)
  jr patrol_thrown_right.moved

; H = 0xFF on every path to .moved.
  org $7872
patrol_thrown_right:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .fly
.wait:
  dec (hl)
  jr .moved
.fly:
  ld l, low(h_obj_x)
  ld a, (hl)
  add 2
  ld (hl+), a
  jr nc, .moved
  inc (hl)
.moved:
  ld l, low(h_obj_flags)
  set OBJ_NO_TARGET, (hl)
  ld a, 5
  call toggle_frame_bit
  ldh a, (h_obj_state)
  and a
  jr nz, .gone
  query_at_object
  call query_block_mode_02
  and a
  jr z, .wall
  y_from_query
.wall:
  ld hl, h_obj_y
  ld a, (hl+)
  sub OBJECT_WALL_RISE
  ld (h_query_y + 1), a         ; long form
  ld a, (hl)
  sbc a, 0
  ldh (h_query_y), a
  call query_block_mode_10
  and a
  jr nz, .gone
  next_row_step patrol_thrown_arc_steps
  ld b, a
  ld l, low(h_obj_y)
  add_signed_and_return b
  org $78E8
.gone:
  xor a
  ldh (h_obj_flags), a
  ret
