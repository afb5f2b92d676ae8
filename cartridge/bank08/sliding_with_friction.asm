; Sliding with friction. The pushed states (51 to the left, 50 to the right)
; run the slide while the object has speed, then count h_obj_countdown down to
; the pause, state 19. One slide step asks for a wall just ahead (the object
; turns with a thud and stays put), moves by the speed, puts the object on
; the ground under it, follows a slope (without friction) or starts a fall
; once neither box edge has ground under it; friction takes one pixel of
; speed every 8 ticks, every 4 for an object with h_obj_props bit 7 set.

SLIDE_STOPPED_STATE equ 19
SLIDE_WALL_SOUND equ $1B
SLIDE_WALL_PROBE_RISE equ 4
SLOPE_RESULT equ $10

; A = 0 for a positive A, $FF for a negative one.
sign_of_a macro
  rla
  sbc a, a
  endm

; h_query_x = h_obj_x plus the box offset at OFFSET, whose high byte HIGH
; makes from the offset in A (sign_of_a: a signed offset; xor a: an unsigned
; one), through AT_X. Changes B and C.
query_x_at_box_offset macro offset, high, at_x
  ldh a, (offset)
  ld c, a
  high
  call at_x
  endm

; PUSHED and STEP, the slide in one direction, whose friction ends with the
; jump to the shared tail at TAIL, the last bytes before the next routine;
; zero bytes lie between the step's code and its friction.
; AHEAD and WALL_HIGH: the box offset of the wall probe and how it is read;
; TURN: the slide the other way, also taken up a slope; MOVE and CARRY: the
; move by the speed; FAR and NEAR: the screen X test that keeps the object
; striking; UPHILL: the carry after rotating w_slope_kind's bit 0 out that
; means uphill; SLIDING: the sliding state that follows a slope down; FALL:
; the fall that starts down a slope or off a ledge; LEAD and TRAIL: the box
; offsets of the edge probes in order.
slide_with_friction macro pushed, step, tail, ahead, wall_high, turn, move, carry, far, near, uphill, sliding, fall, lead, trail
pushed:
  ldh a, (h_obj_speed)
  and a
  jp nz, step
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, restore_saved_bank
  ld a, SLIDE_STOPPED_STATE
  ldh (h_obj_state), a
  jp restore_saved_bank
step:
  ldh a, (h_obj_y)
  sub SLIDE_WALL_PROBE_RISE
  ldh (h_query_y + 1), a
  ldh a, (h_obj_y + 1)
  sbc a, 0
  ldh (h_query_y), a
  query_x_at_box_offset ahead, wall_high, .query_x_at_offset
  call query_block_mode_10
  and $0F
  jr z, .move
  ld a, SLIDE_WALL_SOUND
  ldh (h_sfx_request + 1), a
  ld a, turn
  jp .state_and_friction
.move:
  ld hl, h_obj_x
  ldh a, (h_obj_speed)
  ld b, a
  ld a, (hl)
  move a, b
  ld (hl+), a
  ld a, (hl)
  carry a, 0
  ld (hl), a
  ldh a, (h_obj_screen_x)
  add a, $28
  cp far
  jr near, .ground
  ld hl, h_obj_flags
  res OBJ_FLAG_STRIKES, (hl)
.ground:
  query_at_object
  xor a
  ld (w_slope_kind), a
  call query_block_mode_01
  ld c, a
  ldh a, (h_query_y + 1)
  ldh (h_obj_y), a
  ldh a, (h_query_y)
  ldh (h_obj_y + 1), a
  ld a, c
  cp SLOPE_RESULT
  jr nz, .edges
  ld hl, h_obj_flags
  res OBJ_FLAG_STRIKES, (hl)
  ld a, (w_slope_kind)
  rra
  ld a, turn
  jr uphill, .slope_state
  ldh a, (h_obj_state)
  cp sliding
  jp z, restore_saved_bank      ; a slide follows the slope down
  ld a, fall
.slope_state:
  ldh (h_obj_state), a
  jp restore_saved_bank         ; no friction on a slope
.edges:
  query_x_at_box_offset lead, sign_of_a, .query_x_at_offset
  call query_block_mode_04
  and a
  jr nz, .friction
  query_x_at_box_offset trail, sign_of_a, .query_x_at_offset
  call query_block_mode_04
  and a
  jr nz, .friction
  ld a, fall
  jr .state_and_friction
; h_query_x = h_obj_x plus the offset C with the high byte A.
.query_x_at_offset:
  ld b, a
  ldh a, (h_obj_x)
  add a, c
  ldh (h_query_x + 1), a
  ldh a, (h_obj_x + 1)
  adc a, b
  ldh (h_query_x), a
  ret
  org tail - 23
.state_and_friction:
  ldh (h_obj_state), a
.friction:
  ldh a, (h_obj_props)
  bit 7, a
  ldh a, (h_frame_tick)
  jr z, .every_eighth
  and 3
  jr .paced
.every_eighth:
  and 7
.paced:
  jr nz, .done
  ldh a, (h_obj_speed)
  dec a
  ldh (h_obj_speed), a
.done:
  jp restore_saved_bank
  endm

  org $4DF1
  slide_with_friction pushed_to_the_left, slide_to_the_left, $4ED3, h_obj_box + 2, sign_of_a, 23, sub, sbc, $F0, c, nc, 70, 20, h_obj_box + 2, h_obj_box + 3
  org $4ED6
  slide_with_friction pushed_to_the_right, slide_to_the_right, $4FB5, h_obj_box + 3, xor a, 22, add, adc, $10, nc, c, 71, 21, h_obj_box + 3, h_obj_box + 2
