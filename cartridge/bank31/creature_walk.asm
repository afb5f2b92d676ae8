; The creature on its own: it settles onto the floor (the shared fall of
; state 0x30), walks a pixel every other update in bursts, turns round at a
; wall or a ledge, falls where the floor ends and runs away from a player it
; sees ahead of it; while the ground shakes it floats away.

CREATURE_SIGHT_HEIGHT equ $E8   ; creature Y - (player Y + 1): 23 above to level
CREATURE_SIGHT_LEFT equ $30     ; creature X - player X below this, facing left
CREATURE_SIGHT_RIGHT equ $D0    ; and from this on, facing right
CREATURE_FLEE_BLOCKED equ $3C   ; updates against a wall before it turns

; State 0x00 and the codes without a role of their own: the walking contact
; kind and box, the fall from the first step of its table.
  org $57E9
creature_start_over:
  set_state $30
  xor a
  ldh (h_obj_motion_index), a
  set_box_sides $FA, $05
  set_contact_kind CREATURE_WALKING_KIND
  ret

; No floor ahead: the shared fall from the first step of its table, which
; hangs 20 updates before it drops and ends in a turn.
  org $5803
creature_fall_set_up:
  ld a, $41
  ld (h_obj_state), a           ; long form
  xor a
  ld (h_obj_motion_index), a    ; long form

  org $580C
creature_falling:
  flip_frame_when_due 3
  jp fall_on_signed_arc

; On the floor: standing 0x16 updates with the walk's first frame.
  org $581E
creature_walk_set_up:
  set_state $31
  frame_for_facing 0, 2
  ld a, $16
  ldh (h_obj_timer), a
  set_contact_kind CREATURE_WALKING_KIND
  jr creature_walk

; The walk: bursts of 14 updates stepping and 14 standing, the player looked
; for, then the floor followed.
  org $583C
creature_walk:
  ld a, (w_effect_timer)
  cp SHAKE_TIMER_MIN
  jp nc, creature_float_set_up
  flip_frame_when_due $0E
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .step_right
  ldh a, (h_obj_frame)
  and a
  jr z, .look
  ldh a, (h_frame_tick)
  rra
  jr nc, .look
  ld hl, h_obj_x
  ld a, (hl)
  sub 1
  ld (hl), a
  jr nc, .look
  inc l
  dec (hl)
  jr .look
.step_right:
  ldh a, (h_obj_frame)
  cp 2
  jr z, .look
  ldh a, (h_frame_tick)
  rra
  jr nc, .look
  ld hl, h_obj_x
  inc (hl)
  jr nz, .look
  inc l
  inc (hl)
; Seen: the player from 23 pixels above the creature's screen Y down to
; level with it, and ahead on the side it faces.
.look:
  ld a, (w_player_screen_y)
  inc a
  ld b, a
  ldh a, (h_obj_screen_y)
  sub b
  cp CREATURE_SIGHT_HEIGHT
  jr c, creature_walk_ahead
  ld a, (w_player_screen_x)
  ld b, a
  ldh a, (h_obj_screen_x)
  sub b
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  jr nz, .seen_on_the_right
  cp CREATURE_SIGHT_LEFT
  jr nc, creature_walk_ahead
  set OBJ_FACING_BIT, (hl)
  ld a, $2F
  ld b, 2
  jr .flee
.seen_on_the_right:
  cp CREATURE_SIGHT_RIGHT
  jr c, creature_walk_ahead
  res OBJ_FACING_BIT, (hl)
  ld a, $2E
  ld b, 0
.flee:
  ldh (h_obj_state), a
  ld a, b
  ldh (h_obj_frame), a
  ld a, CREATURE_FLEE_BLOCKED
  ldh (h_obj_countdown), a
  ld a, 6
  ldh (h_obj_timer), a
  ld a, CREATURE_SEEN_SFX
  ldh (h_sfx_request + 1), a
  ret

; The walk along the floor: a ledge or a wall ahead turns it round (0x13).
creature_walk_ahead:
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, creature_walk_ahead_right
  creature_probe_left .on, creature_walk_turn, creature_walk_turn
.on:
  ret
  creature_off_the_ground

creature_walk_ahead_right:
  creature_probe_right .on, creature_walk_turn, creature_walk_turn
.on:
  ret
  creature_off_the_ground

creature_walk_turn:
  set_state $13
  ret

; Running away, a pixel every update with its frames every 6: a wall ahead
; holds it for 0x3C updates before it turns round, a ledge makes it float
; away, the end of the floor makes it fall.
creature_flee macro probe, step
  ld a, (w_effect_timer)
  cp SHAKE_TIMER_MIN
  jp nc, creature_float_set_up
  flip_frame_when_due 6
  probe .step, creature_float_set_up, .blocked
.step:
  step
.blocked:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  set_state $13
  ret
  creature_off_the_ground
  endm

  org $5CFE
creature_flee_left:
  creature_flee creature_probe_left, creature_step_left

  org $5D82
creature_flee_right:
  creature_flee creature_probe_right, step_right_and_return

; A ledge or a wall: 0x30 updates standing with the walk's first frame, the
; floor tested meanwhile, then the walk the other way.
  org $5ACD
creature_turn_set_up:
  set_state $43
  frame_for_facing 0, 2
  ld a, $30
  ldh (h_obj_countdown), a
  ld a, 3
  ldh (h_obj_timer), a
  jr creature_turn_pause

  org $5AE8
creature_turn_pause:
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_11
  turn_round
  set_state $01
  ret
