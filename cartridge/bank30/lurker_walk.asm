; The lurker on the ground: its walk after a flight or a turn, the wait after
; each landing with the turn that may follow, its flings and the short hop
; that the shaking ground gives it.

LURKER_RIGHT_FRAME equ 2                ; walking facing right; 0 facing left

; Ahead of the walk: no floor OFFSET pixels ahead is a ledge (a medium jump,
; LEDGE_JUMP = the state and frame in B and C); a wall 4 pixels up and
; WALL_OFFSET ahead a high jump (WALL_JUMP) from 6 pixels up, on at .wall;
; else the update ends.
lurker_look_ahead macro op, carry_op, offset, wall_offset, ledge_jump, wall_jump
  query_x_ahead op, carry_op, offset
  call query_block_mode_01
  and a
  ld bc, ledge_jump
  jr z, .jump
  query_ahead op, carry_op, wall_offset
  call query_block_mode_10
  and $0F
  ret z
  ld bc, wall_jump
  endm

; The walk, a pixel a frame in the facing's direction along the floor: no
; floor makes it fall, a ledge ahead a medium jump, a wall ahead a high one
; from 6 pixels up; on a slope it only follows the floor.
  org $5AA6
lurker_walk_set_up:
  set_state $31
  frame_for_facing 0, LURKER_RIGHT_FRAME
  ld a, 1
  ldh (h_obj_timer), a
  set_contact_kind $0F
  jr lurker_walk

  org $5AC4
lurker_walk:
  end_update_while_shaking $10
  flip_frame_when_due 8
  ld hl, h_obj_x
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .step_right
  ld a, (hl)
  sub 1
  ld (hl+), a
  jr nc, .stepped
  dec (hl)
  jr .stepped
.step_right:
  inc (hl)
  jr nz, .stepped
  inc l
  inc (hl)
.stepped:
  floor_or_ledge_fall
  ld b, a
  y_from_query
  ld a, b
  cp $10                        ; a slope
  ret z
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .ahead_right
  lurker_look_ahead sub, sbc, 3, $14, $2204, $2404
  jr .wall
.ahead_right:
  lurker_look_ahead add, adc, 2, $13, $2305, $2505
.wall:
  ld hl, h_obj_y
  ld a, (hl)
  sub 6
  ld (hl+), a
  jr nc, .jump
  dec (hl)
.jump:
  ld a, b
  ldh (h_obj_state), a
  ld a, c
  ldh (h_obj_frame), a
  ld a, 2
  ldh (h_obj_speed), a
  ret

; The wait after a landing: 25 updates with the floor tested, then a turn to
; the player when he is behind it, or away from him when two flights before
; waits went against its facing; else the walk on.
  org $5BED
lurker_wait_set_up:
  set_state $43
  frame_for_facing 0, LURKER_RIGHT_FRAME
  ld a, $19
  ldh (h_obj_countdown), a
  ld a, 1
  ldh (h_obj_timer), a
  jr lurker_waiting

  org $5C07
lurker_waiting:
  end_update_while_shaking $10
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_11
  ldh a, (h_lurker_last_flight) ; the last flight's state: bit 0 set going right
  ld e, a
  compare_with_player_x
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  jr z, .facing_left
  jr nc, .turn_left
  bit 0, e
  jr nz, .decide
  jr .count
.facing_left:
  jr c, .turn_right
  bit 0, e
  jr z, .decide
.count:
  ldh a, (h_obj_substate)
  inc a
  ldh (h_obj_substate), a
.decide:
  ldh a, (h_obj_substate)
  cp 2
  jr c, .walk_on
  ld a, (hl)
  xor 1 << OBJ_FACING_BIT
  ld (hl), a
  jr .turn
.turn_left:
  res OBJ_FACING_BIT, (hl)
  jr .turn
.turn_right:
  set OBJ_FACING_BIT, (hl)
.turn:
  set_state $2A
  xor a
  ldh (h_obj_substate), a
  ret
.walk_on:
  set_state $01
  ret

; The turn: 16 updates of frames 8 and 9, 8 frames each, the first 8 when it
; now faces right; no floor ends it early.
  org $5C64
lurker_turn_set_up:
  set_state $5A
  frame_for_facing 9, 8
  ld a, $10
  ldh (h_obj_countdown), a
  ld a, 8
  ldh (h_obj_timer), a
  jr lurker_turning

  org $5C7E
lurker_turning:
  end_update_while_shaking $10
  flip_frame_when_due 8
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .walk
  query_at_object
  call query_block_mode_01
  and a
  ret nz
.walk:
  set_state $01
  ret

; Flung off (A = the state, B = the speed), out of the contact pass; it flies
; until the object system hands it back to the object map.
  org $5CB9
  fling_entries lurker_fling_right, $5CC3, lurker_fling_left, $5CCD, lurker_fling_right_fast, $5CD5, lurker_fling_left_fast, lurker_fling
  ldh (h_obj_state), a
  frame_for_facing 6, 7
  start_fling_at_speed_b

; Landed on: a jump in its facing's direction.
  org $5CF2
lurker_landed_on:
  set_state $5C
  frame_for_facing 6, 7
  rise_set_up 2, 5
  jp lurker_rising

; The short hop of the shaking ground: 6 rising updates, then the fall.
  org $5D10
lurker_hop_set_up:
  recovery_set_up
lurker_short_hop:
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, rise_step
  set_state $11
  frame_for_facing 0, LURKER_RIGHT_FRAME
  ld a, 1
  ldh (h_obj_timer), a
  ret
