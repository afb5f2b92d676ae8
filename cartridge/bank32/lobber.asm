; The lobber, object type 0x2C: a walker that faces the player and drops to
; its floor, patrols it at a pixel every second frame through its walk poses,
; turns round every 96 frames and pauses at walls and floor ends. With the
; player near in front of it, it waits until no projectile it threw is left,
; then throws one in a 50-frame pose and walks away. The player's contacts,
; holds and throws reach it as the common states of the patrolling walkers
; (lobber_reactions.asm).

LOBBER_PERIOD equ $0A
LOBBER_TURN_TIME equ $60
LOBBER_THROW_TIME equ $32
LOBBER_RELEASE equ $1D          ; the throw's count at the release
LOBBER_KIND equ $10
LOBBER_WALK_KIND equ $13
LOBBER_THROW_SOUND equ $6C

lobber_animation macro
  ld a, LOBBER_PERIOD
  call toggle_frame
  endm

  org $7258
lobber_init:
  patrol_init lobber, -8 & $FF, 7

lobber:
  patrol_main
  patrol_state_table lobber_appear, lobber_start_walk, lobber_pushed_right, lobber_pushed_left, lobber_flung_right_fast, lobber_flung_left_fast, lobber_carried_right_set_up, lobber_carried_left_set_up, lobber_bounced_right, lobber_bounced_left, lobber_dazed_set_up, lobber_get_up_set_up, lobber_fall_set_up, lobber_let_go_set_up, lobber_rest_set_up, lobber_fall_left, lobber_fall_right, lobber_rebound_left_set_up, lobber_rebound_right_set_up, lobber_lifted_left_set_up, lobber_lifted_right_set_up, lobber_flung_left, lobber_flung_right, lobber_wait_to_throw, lobber_appear, lobber_walk, lobber_carried_right, lobber_carried_left, lobber_dazed, lobber_get_up, lobber_falling, lobber_let_go, lobber_resting, lobber_rebound_left, lobber_rebound_right, lobber_lifted_left, lobber_lifted_right, lobber_throw, lobber_appear

; State 0 and the codes without a role: facing the player, drawn again, the
; drop to the floor from the fall's first step.
lobber_appear:
  start_facing_player 8

; State 0x11: the floor gone, the fall along the signed arc with its
; four-frame animation from the standing frame; the fall at once.
lobber_fall_set_up:
  ld a, $41
  ld (h_obj_state), a           ; long form
  object_frame_by_facing 0, 8
  xor a
  ld (h_obj_motion_index), a    ; long form
  ld a, 4
  ld (h_obj_work), a            ; long form
  ldh (h_obj_timer), a
  set_contact_kind LOBBER_KIND

; State 0x41: the rest (0x13) on plain floor.
lobber_falling:
  animate_in_place 4
  jp fall_on_signed_arc

; State 0x2A: standing while a projectile it threw is still about; then the
; throw, its poses from the first update.
  org $73A0
lobber_wait_to_throw:
  call count_children_of_object
  ld a, e
  and a
  jp nz, check_ground_else_11
  set_state $5A
  ld a, LOBBER_THROW_TIME
  ldh (h_obj_countdown), a
  ld a, 8
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  ret

; State 0x5A: the throw's poses; in its 22nd frame the projectile leaves on
; the side it faces, harmless again (contact kind 0x10), whether or not a
; slot was free. Its end turns it away from the player for the walk.
lobber_throw:
  end_on_strong_effect $1C, .store
  ld de, lobber_throw_poses
  call lobber_pose_step
  ld hl, h_obj_countdown
  ld a, (hl)
  cp LOBBER_RELEASE
  jr nz, .count
  dec (hl)
  set_contact_kind LOBBER_KIND
  ld bc, lobbed_left_record
  ldh a, (h_obj_counter_flags)
  rlca
  jr nc, @ + 5
  ld bc, lobbed_right_record
  call spawn_child_object_at_offset
  ld a, LOBBER_THROW_SOUND
  ldh (h_sfx_request + 1), a
  jp check_ground_else_11
.count:
  dec (hl)
  jp nz, check_ground_else_11
  walk_on_turned_round

; State 0x01: the walk, harmful to touch (contact kind 0x13), its poses from
; the first update and its first turn 96 frames on; the walk at once.
  org $740E
lobber_start_walk:
  ld a, $31
  ld (h_obj_state), a           ; long form
  ld a, LOBBER_TURN_TIME
  ldh (h_obj_countdown), a
  ld a, 8
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  set_contact_kind LOBBER_WALK_KIND

; State 0x31: the walk. The player near in front (32 pixels above or below,
; within 64 pixels on the side it faces) starts the throw; every 96 frames
; it turns round (its frame follows at the next pose); then along the floor
; at a pixel on even frames.
lobber_walk:
  end_on_strong_effect $1A, .store
  ld de, lobber_walk_poses
  call lobber_pose_step
  player_in_front $21, $E0, .walk, .near
.near:
  ld a, $2A
  jr .store
.walk:
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .floor
  ld (hl), LOBBER_TURN_TIME
  turn_round
.floor:
  patrol_on_floor .right
  patrol_ahead_left 8, .stop, step_left_on_even_ticks
.right:
  patrol_ahead_right 7, .stop, step_right_on_even_ticks
.stop:
  patrol_stop

; The pose step: once h_obj_timer runs out, the next (frame, duration) pair
; of the table at DE, taken from the last to the first and again; the frame
; 8 higher facing right.
  org $7787
lobber_pose_step:
  next_frame_pair
  jr nz, @ + 4
  ld (hl), 8
  ld h, d
  ld l, e
  ld b, 0
  pose_of_facing 8
  ret

; The walk's and the throw's poses, read from the last pair to the first.
  org $77AA
lobber_walk_poses:
  db $02, $0C, $00, $07, $01, $0C, $00, $07
lobber_throw_poses:
  db $05, $0F, $04, $10, $03, $06, $00, $10
