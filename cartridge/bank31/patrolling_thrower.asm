; Object type 0x1C, the patrolling thrower: it drops to its floor and walks
; it half a pixel a frame with a four-picture wobble, pausing to turn at
; walls and ledges. With the player in front of it, up to 64 pixels ahead on
; the screen and from 24 pixels above it to 23 below, it throws its
; projectile (sound 0x73) and plays the throw for 77 updates before it walks
; on. The strong shake makes it hop (walking, pausing) or bounce off
; (throwing, stunned). The player's contacts, holds and throws reach it as
; states of the shared behaviours of bank 08
; (patrolling_thrower_reactions.asm).

PATROLLER_WALK_FRAMES  equ 6    ; updates a walking or throwing picture shows
PATROLLER_THROW_TIME   equ $4D  ; updates of the throw
PATROLLER_NEAR_ABOVE   equ $18  ; screen Y less the player's: near below this
PATROLLER_NEAR_BELOW   equ $E8  ; or from this on
PATROLLER_REACH_LEFT   equ $40  ; screen X less the player's facing left
PATROLLER_REACH_RIGHT  equ $C0  ; and facing right

  org $73BE
patrolling_thrower_init:
  init_hidden patrolling_thrower

patrolling_thrower:
  patrol_main
patrolling_thrower_states:
  patrol_state_table patrolling_thrower_start, patrolling_thrower_start_walk, patrolling_thrower_pushed_right, patrolling_thrower_pushed_left, patrolling_thrower_flung_right_fast, patrolling_thrower_flung_left_fast, patrolling_thrower_carried_right_set_up, patrolling_thrower_carried_left_set_up, patrolling_thrower_bounced_right, patrolling_thrower_bounced_left, patrolling_thrower_dazed_set_up, patrolling_thrower_get_up_set_up, patrolling_thrower_fall_set_up, patrolling_thrower_let_go_set_up, patrolling_thrower_rest_set_up, patrolling_thrower_fall_left, patrolling_thrower_fall_right, patrolling_thrower_rebound_left_set_up, patrolling_thrower_rebound_right_set_up, patrolling_thrower_lifted_left_set_up, patrolling_thrower_lifted_right_set_up, patrolling_thrower_flung_left, patrolling_thrower_flung_right, patrolling_thrower_throw, patrolling_thrower_start, patrolling_thrower_walk, patrolling_thrower_carried_right, patrolling_thrower_carried_left, patrolling_thrower_dazed, patrolling_thrower_get_up, patrolling_thrower_falling, patrolling_thrower_let_go, patrolling_thrower_resting, patrolling_thrower_rebound_left, patrolling_thrower_rebound_right, patrolling_thrower_lifted_left, patrolling_thrower_lifted_right, patrolling_thrower_throwing, patrolling_thrower_start

  org $748D
patrolling_thrower_start:
  thrower_start 4

  thrower_ledge_fall patrolling_thrower_fall_set_up, patrolling_thrower_falling, 4, 3

; State 0x01: the walk, its wobble from the first picture, at once.
patrolling_thrower_start_walk:
  ld a, $31
  ld (h_obj_state), a           ; long form
  object_frame_by_facing 0, 4
  ld a, 4
  ldh (h_obj_work), a
  ld a, PATROLLER_WALK_FRAMES
  ld (h_obj_timer), a           ; long form

; State 0x31: the walk. The player near and in front of it starts the throw
; (0x2A), before the floor is looked at; else it walks a pixel on odd frame
; ticks along its floor and pauses at a wall or the floor's end ahead.
patrolling_thrower_walk:
  end_on_strong_effect $1A, .set_state
  ldh a, (h_obj_screen_y)
  ld hl, w_player_screen_y
  sub (hl)
  cp PATROLLER_NEAR_ABOVE
  jr c, .near
  cp PATROLLER_NEAR_BELOW
  jr c, .walk
.near:
  inc l
  ldh a, (h_obj_screen_x)
  sub (hl)
  ld b, a
  ldh a, (h_obj_counter_flags)
  rlca
  ld a, b
  jr c, .facing_right
  cp PATROLLER_REACH_LEFT
  jr nc, .walk
.throw:
  ld a, $2A
  jr .set_state
.facing_right:
  cp PATROLLER_REACH_RIGHT
  jr nc, .throw
  jr .walk
.no_ground:
  ld hl, h_obj_props
  res OBJ_ON_FLOOR, (hl)
  ld a, $11
  jr .set_state
  org $753D
.walk:
  ld a, PATROLLER_WALK_FRAMES
  call wobble_frame
  thrower_follow_floor jr, ld, .no_ground, jr, thrower_step_left_on_odd_ticks, thrower_step_right_on_odd_ticks

; State 0x2A: the throw, 77 updates counted from here.
patrolling_thrower_throw:
  ld a, PATROLLER_THROW_TIME
  ldh (h_obj_countdown), a
  ld a, PATROLLER_WALK_FRAMES
  ldh (h_obj_timer), a
  thrower_throw $73, patrol_thrown_left_template, $0E, patrol_thrown_right_template, $10

  org $7615
  thrower_after_throw patrolling_thrower_throwing, PATROLLER_WALK_FRAMES, $01
