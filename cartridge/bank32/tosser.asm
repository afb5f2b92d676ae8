; The tosser, object type 0x2D: a walker that faces the player and drops to
; its floor, patrols it at a pixel every second frame and turns round at
; walls and floor ends. With the player near in front of it, it stops, holds
; a throw pose for 48 frames, tosses a projectile forward in the 25th and
; turns round. The player's contacts, holds and throws reach it as the common
; states of the patrolling walkers (tosser_reactions.asm).

TOSSER_PERIOD equ $0C
TOSSER_WALK_FRAMES equ $0D
TOSSER_THROW_TIME equ $30
TOSSER_RELEASE equ $18          ; the throw's count at the release
TOSSER_TURN_TIME equ 8
TOSSER_TURN_FRAME equ $0E
TOSSER_THROW_SOUND equ $71

tosser_animation macro
  ld a, TOSSER_PERIOD
  call toggle_frame
  endm

; The end of a throw or a rest: the turn (0x2B).
start_turn macro
  ld a, $2B
  ldh (h_obj_state), a
  ret
  endm

  org $782F
tosser_init:
  patrol_init tosser, -7 & $FF, 6

tosser:
  patrol_main
  patrol_state_table tosser_appear, tosser_start_walk, tosser_pushed_right, tosser_pushed_left, tosser_flung_right_fast, tosser_flung_left_fast, tosser_carried_right_set_up, tosser_carried_left_set_up, tosser_bounced_right, tosser_bounced_left, tosser_dazed_set_up, tosser_get_up_set_up, tosser_fall_set_up, tosser_let_go_set_up, tosser_rest_set_up, tosser_fall_left, tosser_fall_right, tosser_rebound_left_set_up, tosser_rebound_right_set_up, tosser_lifted_left_set_up, tosser_lifted_right_set_up, tosser_flung_left, tosser_flung_right, tosser_throw_set_up, tosser_turn_set_up, tosser_walk, tosser_carried_right, tosser_carried_left, tosser_dazed, tosser_get_up, tosser_falling, tosser_let_go, tosser_resting, tosser_rebound_left, tosser_rebound_right, tosser_lifted_left, tosser_lifted_right, tosser_throw, tosser_turn

; State 0 and the codes without a role: facing the player, drawn again, the
; drop to the floor from the fall's first step.
tosser_appear:
  start_facing_player 4

; State 0x11: the floor gone, the fall along the signed arc, its contact kind
; kept.
tosser_fall_set_up:
  ld a, $41
  ld (h_obj_state), a           ; long form
  xor a
  ld (h_obj_motion_index), a    ; long form
  ret

; State 0x41: falling with the four-frame cycle; the rest (0x13) on plain
; floor.
tosser_falling:
  ld a, 4
  call step_frame_deltas
  jp fall_on_signed_arc

; State 0x2A: the throw, its sound at once and its pose from the first update.
tosser_throw_set_up:
  set_state $5A
  ld a, TOSSER_THROW_TIME
  ldh (h_obj_countdown), a
  ld a, 4
  ldh (h_obj_work), a
  ld a, 1
  ld (h_obj_timer), a           ; long form
  ld a, TOSSER_THROW_SOUND
  ldh (h_sfx_request + 1), a

; State 0x5A: the throw pose, 16 frames of the standing frame and 32 of the
; throw's; the projectile leaves in the 25th frame on the side it faces,
; whether or not a slot was free; then the turn.
tosser_throw:
  end_on_strong_effect $1C, .store
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .posed
  inc l
  dec (hl)
  ld c, (hl)
  dec (hl)
  jr nz, @ + 4
  ld (hl), 4
  ld b, 0
  ld hl, tosser_throw_poses
  pose_of_facing 4
.posed:
  ldh a, (h_obj_countdown)
  cp TOSSER_RELEASE
  jr nz, .count
  ld bc, tossed_left_record
  ldh a, (h_obj_counter_flags)
  rlca
  jr nc, @ + 5
  ld bc, tossed_right_record
  call spawn_child_object_at_offset
.count:
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_11
  start_turn

; The throw pose's (frame offset, duration) pairs, read from the last.
  org $79AF
tosser_throw_poses:
  db $03, $20, $00, $10

; State 0x01: the walk from the standing frame, its cycle from the first step.
tosser_start_walk:
  set_state $31
  object_frame_by_facing 0, 4
  ld a, 4
  ldh (h_obj_work), a
  ld a, TOSSER_WALK_FRAMES
  ldh (h_obj_timer), a
  ret

; State 0x31: the walk. The player near in front (32 pixels above or below,
; within 64 pixels on the side it faces) starts the throw; else along the
; floor at a pixel, on odd frames to the left and even ones to the right.
  org $79CE
tosser_walk:
  end_on_strong_effect $1A, .store
  ld a, TOSSER_WALK_FRAMES
  call step_frame_deltas
  player_in_front $21, $E0, .floor, .near
.near:
  ld a, $2A
  jr .store
.floor:
  patrol_on_floor .right
  patrol_ahead_left 7, .stop, step_left_on_odd_ticks
.right:
  patrol_ahead_right 6, .stop, step_right_on_even_ticks
.stop:
  patrol_stop

; State 0x2B: turned round, 8 frames with the turn frame counted from the
; set-up; then the walk.
  org $7ABC
tosser_turn_set_up:
  set_state $5B
  ldh a, (h_obj_counter_flags)
  xor 1 << OBJ_FACING_BIT
  ldh (h_obj_counter_flags), a
  ld a, TOSSER_TURN_TIME
  ldh (h_obj_countdown), a
  ld a, TOSSER_TURN_FRAME
  ldh (h_obj_frame), a

tosser_turn:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  set_state $01
  ret
