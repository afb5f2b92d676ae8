; The dropped pickup's motion (states $00-$11 of its state table): the rise of
; a bounce in three heights, the fall with its landing test and the choice of
; the next bounce, and the roll with friction. Each exists once for each
; direction; the twins differ in the sign of the move, the side of the probes
; and the states they choose. Block queries: the wall probe (mode $10, low
; four bits), the landing probe (mode 2), the ground probe (mode 1) and the
; edge probe (mode 4).

PICKUP_LEFT_SIDE equ -4
PICKUP_RIGHT_SIDE equ 3
PICKUP_WALL_HEIGHT_RISING equ -8
PICKUP_WALL_HEIGHT equ -4
PICKUP_SLOPE equ $10            ; the ground probe's answer for a slope

; The start of a bounce stores its rising state, step index 0 and the rise
; count, then runs the rise; a rise takes its step, moves and goes on in the
; shared tail (the medium bounce's runs into it).
pickup_bounce_rise macro table
  pickup_take_step table
  pickup_load_speed
  endm

; The tail of every rise: the rest of the move, the wall probe (a wall reverses
; the pickup into a fall, the rise count as it is), then the rise count down
; to the fall in the same direction.
pickup_bounce_tail macro op, carry_op, dx, wall_state, spent_state
  pickup_step_x op, carry_op
  pickup_probe_at PICKUP_WALL_HEIGHT_RISING, dx
  call query_block_mode_10
  and $0F
  jr z, .no_wall
  pickup_next_state wall_state
.no_wall:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  pickup_next_state spent_state
  endm

; The three bounces of one direction from `base` (08:758E left, 08:766E
; right); `side` is 0 for the left-moving states, 1 for the right-moving ones.
pickup_bounces macro base, side, big_start, big_rise, small_start, small_rise, medium_start, medium_rise, tail, op, carry_op, dx
  org base
big_start:
  pickup_start_rise $0A + side, 6
big_rise:
  pickup_bounce_rise large_hop_steps
  jr tail
  org base + $39
small_start:
  pickup_start_rise $02 + side, 4
small_rise:
  pickup_bounce_rise small_hop_steps
  jr tail
medium_start:
  pickup_start_rise $06 + side, 5
medium_rise:
  pickup_bounce_rise medium_hop_steps
tail:
  pickup_bounce_tail op, carry_op, dx, $0D - side, $0C + side
  endm

  pickup_bounces $758E, 0, pickup_big_bounce_left, pickup_big_rise_left, pickup_small_bounce_left, pickup_small_rise_left, pickup_medium_bounce_left, pickup_medium_rise_left, pickup_rise_left_tail, sub, dec, PICKUP_LEFT_SIDE
  pickup_bounces $766E, 1, pickup_big_bounce_right, pickup_big_rise_right, pickup_small_bounce_right, pickup_small_rise_right, pickup_medium_bounce_right, pickup_medium_rise_right, pickup_rise_right_tail, add, inc, PICKUP_RIGHT_SIDE

; The start of a fall and the fall: move, step down the plain fall, then the
; landing probe. On ground: the surface, 1 less speed (not below 0) and the
; next move by the last step s (unsigned): below 2 the roll, 2 the small
; bounce, 3 the medium one, more the big one. In the air: the special-block
; mark into h_obj_substate (half rate), and a wall restarts the fall the other
; way.
pickup_falls macro base, side, start, fall, op, carry_op, dx
  org base
start:
  pickup_start $0E + side
fall:
  pickup_load_speed
  pickup_step_x op, carry_op
  pickup_take_step plain_fall_steps
  pickup_probe_here
  call query_block_mode_02
  and a
  jr z, .in_the_air
  pickup_take_query_y
  ld hl, h_obj_speed
  ld a, (hl)
  and a
  jr z, .speed_spent
  dec (hl)
.speed_spent:
  ld a, (w_player_point)
  cp 2
  jr c, .roll
  jr z, .small_bounce
  cp 3
  ld a, $04 + side
  jr z, .next
  ld a, $08 + side
  jr .next
.roll:
  ld a, $10 + side
  jr .next
.small_bounce:
  ld a, $00 + side
.next:
  ldh (h_obj_state), a
  ret
.in_the_air:
  ld a, (w_query_special_block)
  and a
  jr z, .wall_probe
  ldh (h_obj_substate), a
.wall_probe:
  pickup_probe_at PICKUP_WALL_HEIGHT, dx
  call query_block_mode_10
  and $0F
  ret z
  pickup_next_state $0D - side
  endm

  pickup_falls $774E, 0, pickup_fall_left, pickup_falling_left, sub, dec, PICKUP_LEFT_SIDE
  pickup_falls $77FC, 1, pickup_fall_right, pickup_falling_right, add, inc, PICKUP_RIGHT_SIDE

; The roll: rests at speed 0; loses 1 of speed every 32 frames; a wall ahead
; (probed before the move) turns it round; else it moves and follows the
; ground probe's Y. A slope goes on at once; otherwise the edge probes under
; the leading and then the trailing corner, and with ground under neither it
; falls on in its direction.
pickup_rolls macro base, side, roll, op, carry_op, lead_dx, trail_dx
  org base
roll:
  ld hl, h_obj_speed
  ld a, (hl)
  and a
  jr nz, .rolling
  pickup_next_state PICKUP_START_REST
.rolling:
  ldh a, (h_frame_tick)
  and $1F
  jr nz, .wall_probe
  dec (hl)
.wall_probe:
  pickup_probe_at PICKUP_WALL_HEIGHT, lead_dx
  call query_block_mode_10
  and $0F
  jr z, .move
  pickup_next_state $11 - side
.move:
  pickup_load_speed
  pickup_step_x op, carry_op
  pickup_probe_here
  call query_block_mode_01
  cp PICKUP_SLOPE
  pickup_take_query_y
  ret z
  pickup_probe_x lead_dx
  call query_block_mode_04
  and a
  ret nz
  pickup_probe_x trail_dx
  call query_block_mode_04
  and a
  ret nz
  pickup_next_state $0C + side
  endm

  pickup_rolls $78AA, 0, pickup_roll_left, sub, dec, PICKUP_LEFT_SIDE, PICKUP_RIGHT_SIDE
  pickup_rolls $7933, 1, pickup_roll_right, add, inc, PICKUP_RIGHT_SIDE, PICKUP_LEFT_SIDE
