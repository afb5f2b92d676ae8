; The thrown child's flight, the burst where it lands, the wait after it
; that leaves the floor walkers, the other objects' hits and the explosion.

; States 0x2D and 0x2E: a pixel sideways a run, and down by the slow drop
; (four runs level, ten at a pixel, then two a run) until the ground stops
; it where it is: never sliding along the ground.
  org $5CC8
thrown_child_flying_left:
  call move_x_minus_1
  jr thrown_child_flying

thrown_child_flying_right:
  call move_x_plus_1
thrown_child_flying:
  ld l, low(h_obj_y)            ; H = 0xFF after the step
  query_from_hl
  call query_block_mode_02
  and a
  jr nz, thrown_child_burst
  ld bc, slow_drop_steps
  jp y_motion_step

; The burst (also every state nothing claims): the burst effect at its
; place, no longer a projectile, and the wait of state 0x31 from this run.
thrown_child_burst:
  ld a, THROWN_CHILD_BURSTING
  ldh (h_obj_state), a
  ld a, $0A
  ldh (h_obj_countdown), a
  ld bc, burst_effect_template
  call spawn_child_object
  ld hl, h_obj_flags
  res OBJ_PROJECTILE, (hl)

; State 0x31: ten runs out of the contact pass, then the slot is free and
; the two floor walkers go off from 14 pixels below, 8 to either side.
thrown_child_bursting:
  wait_out_of_contact_then_free
  ld bc, floor_walker_left_template
  call spawn_child_object_at_offset
  ld bc, floor_walker_right_template
  jp spawn_child_object_at_offset

; State 0x28, in a unit of its own.
  org $5D15
thrown_child_struck_left:
  collision_state $58

; State 0x58: away toward decreasing X as state 0x05 sets up, or the
; explosion.
thrown_child_bounce_left:
  bounce_or_explode thrown_child_knocked_left

; State 0x29, in a unit of its own.
thrown_child_struck_right:
  collision_state $59

; State 0x59: away toward increasing X as state 0x04 sets up, or the
; explosion.
thrown_child_bounce_right:
  bounce_or_explode thrown_child_knocked_right

; Where it is, the slot free: the burst effect only.
thrown_child_explosion:
  xor a
  ldh (h_obj_flags), a
  ld bc, burst_effect_template
  jp spawn_child_object
