; Type 0x0C, the splitting walker, and its projectile. Shown on its first
; update facing the player, it falls to the ground and walks back and
; forth, a step every other frame, pausing at ledges and walls; with the
; player ahead within reach it throws up to three projectiles, each once the
; one before is gone, then turns round and walks on. Anything else that
; happens to it (a touch, a shake, no ground, an odd landing) splits it into
; two type 0x01 walkers, one above the other, and frees its slot.

SPLITTING_WALKER_FALLING  equ $30       ; h_obj_state
SPLITTING_WALKER_STARTING equ $01
SPLITTING_WALKER_WALKING  equ $31
SPLITTING_WALKER_PAUSING  equ $43
SPLITTING_WALKER_THROWING equ $2D
SPLITTING_WALKER_THROWS   equ $2B       ; h_obj_countdown: the throws' countdown
SPLITTING_WALKER_LAST     equ $29       ; the countdown of the last throw

; h_obj_frame = 4 facing right, else 0.
walker_frame_by_facing macro
  ldh a, (h_obj_counter_flags)
  rlca
  sbc a
  and 4
  ldh (h_obj_frame), a
  endm

  org $7584
splitting_walker_init:
  ld a, $81
  ldh (h_obj_prestep), a
  set_object_handler splitting_walker
  set_box_sides $FA, $05
  ld hl, h_obj_flags
  set OBJ_HIDDEN, (hl)
  ret

; The first update: falling, facing the player (right and frame 4 when it is
; left of him, else left and frame 0), shown.
  org $759E
splitting_walker_start:
  set_state SPLITTING_WALKER_FALLING
  compare_with_player_x
  ld hl, h_obj_counter_flags
  ld a, (hl)
  rla
  rrca
  ld (hl), a
  sbc a
  and 4
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_motion_index), a
  ld l, low(h_obj_flags)
  res OBJ_HIDDEN, (hl)
  ret

  org $75C2
splitting_walker:
  ldh a, (h_obj_state)
  cp SPLITTING_WALKER_WALKING
  jp z, splitting_walker_walking
  cp SPLITTING_WALKER_STARTING
  jp z, splitting_walker_walk_start
  cp SPLITTING_WALKER_PAUSING
  jp z, splitting_walker_pausing
  cp SPLITTING_WALKER_THROWING
  jp z, splitting_walker_throwing
  and a
  jr z, splitting_walker_start
  cp SPLITTING_WALKER_FALLING
  jp z, fall_straight
; Any other state: two walkers, 16 and 4 pixels above it, and the slot free.
  ld bc, walker_child_template
  call spawn_child_object_at_offset
  ld bc, split_lower_walker_template
  call spawn_child_object_at_offset
  xor a
  ldh (h_obj_flags), a
  ret

; Throwing: each throw's pose (frame 3 or 7) for 32 updates, then the base
; frame; at the countdown's values 0x2B-0x29 a throw once no projectile of
; its own is alive (the ground tested while one is), sound 0x6B; after the
; last throw 0x28 more updates, then it turns round.
splitting_walker_throwing:
  end_update_while_shaking $1A
  ld hl, h_obj_timer
  ld a, (hl)
  and a
  jr z, .throw_due
  dec (hl)
  ret nz
  ldh a, (h_obj_frame)
  bit 0, a
  ret z
  sub 3
  ldh (h_obj_frame), a
  ld (hl), $20
  ret
  org $7611
.throw_due:
  ldh a, (h_obj_countdown)
  cp SPLITTING_WALKER_LAST
  jr c, splitting_walker_countdown
  call count_children_of_object
  ld a, e
  and a
  jp nz, check_ground_else_11
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  ld bc, projectile_thrown_left_template
  ld a, 3
  jr .throw
.right:
  ld bc, projectile_thrown_right_template
  ld a, 7
.throw:
  ldh (h_obj_frame), a
  ld a, $20
  ldh (h_obj_timer), a
  call spawn_child_object_at_offset
  ld a, $6B
  ldh (h_sfx_request + 1), a
  jr splitting_walker_countdown

; The pause at a ledge or a wall, its countdown shared with the throws'.
splitting_walker_pausing:
  end_update_while_shaking $1A
splitting_walker_countdown:
  pause_countdown

; The walk's start: frames base, base + 1, base, base + 2 every 12 updates.
splitting_walker_walk_start:
  set_state SPLITTING_WALKER_WALKING
  walker_frame_by_facing
  ld a, 4
  ldh (h_obj_work), a
  ld a, $0C
  ldh (h_obj_timer), a
  ret

splitting_walker_throw_start:
  set_state SPLITTING_WALKER_THROWING
  ld a, SPLITTING_WALKER_THROWS
  ldh (h_obj_countdown), a
  xor a
  ldh (h_obj_timer), a
  ret

; No ground under the walk: it splits.
splitting_walker_off_the_ground:
  res OBJ_ON_FLOOR, (hl)
  set_state $11
  ret

; The X position one pixel to the left; the update ends.
x_one_less_and_return macro
  one_less_and_return h_obj_x
  endm

; The walk: a throw with the player ahead within reach (24 rows above to 23
; below, up to 71 pixels to its left facing left, 1 to 72 to its right
; facing right); else the animation and the walk along the ground, a step to
; the left on odd frames, to the right on even ones; no ground splits it, a
; ledge or a wall ahead pauses it.
  org $768F
splitting_walker_walking:
  end_update_while_shaking $1A
  screen_difference w_player_screen_y, h_obj_screen_y
  cp $18
  jr c, .in_reach
  cp $E8
  jr c, .animate
.in_reach:
  screen_difference w_player_screen_x, h_obj_screen_x
  ld c, a
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .facing_right
  ld a, c
  cp $48
  jr c, splitting_walker_throw_start
  jr .animate
.facing_right:
  ld a, c
  cp $B8
  jr nc, splitting_walker_throw_start
.animate:
  ld a, $0C
  call step_object_animation
  query_at_object
  call query_block_mode_01
  ld hl, h_obj_props
  and a
  jr z, splitting_walker_off_the_ground
  set OBJ_ON_FLOOR, (hl)
  y_from_query
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  query_x_ahead sub, sbc, 6
  walk_ahead query_block_mode_04, sub, sbc, 6, nc, x_one_less_and_return
.right:
  query_x_ahead add, adc, 5
  walk_ahead query_block_mode_04, add, adc, 5, c, step_right_and_return
.turn:
  set_state SPLITTING_WALKER_PAUSING
  walker_frame_by_facing
  ld a, $30
  ldh (h_obj_countdown), a
  ret

; The projectile, thrown left or right: 5 updates where it was thrown, then
; 2 pixels an update, flickering every 4 updates, passing the objects by; it
; ends at a wall 8 pixels above its feet or when anything sets its state
; (the flicker leaves H at high RAM).
  org $777C
splitting_walker_projectile_left:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .fly
  dec (hl)
  jr splitting_walker_projectile_right.shown
.fly:
  ld l, low(h_obj_x)
  ld a, (hl)
  sub 2
  ld (hl+), a
  jr nc, splitting_walker_projectile_right.shown
  dec (hl)
  jr splitting_walker_projectile_right.shown

splitting_walker_projectile_right:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .fly
  dec (hl)
  jr .shown
.fly:
  ld l, low(h_obj_x)
  ld a, (hl)
  add 2
  ld (hl+), a
  jr nc, .shown
  inc (hl)
.shown:
  ld l, low(h_obj_flags)
  set OBJ_NO_TARGET, (hl)
  ld a, 4
  call count_down_and_flip_frame
  ldh a, (h_obj_state)
  and a
  jr nz, .end
  ld l, low(h_obj_y)
  query_y_above_at_hl 8
  query_x_here_at_hl
  call query_block_mode_10
  and a
  ret z
.end:
  xor a
  ldh (h_obj_flags), a
  ret
