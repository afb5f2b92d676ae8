; Object type 0x1B, the lobbing thrower: it drops to its floor and walks it
; half a pixel a frame, pausing to turn at walls and ledges. With the player
; from 32 pixels above it to 31 below and from 63 pixels left of it to 64
; right, it stands facing him, and 60 updates later lobs its projectile
; (sound 0x60); 63 updates on it turns its back and runs off a pixel a frame
; to the next wall or ledge. The strong shake makes it hop (walking, aiming,
; pausing) or bounce off (after the throw, running, stunned). The player's
; contacts, holds and throws reach it as states of the shared behaviours of
; bank 08 (lobbing_thrower_reactions.asm).

LOBBER_WALK_FRAMES equ $0A      ; updates a walking picture shows
LOBBER_RUN_FRAMES  equ 6
LOBBER_AIM_TIME    equ $3C      ; updates from seeing the player to the throw
LOBBER_AFTER_TIME  equ $3F      ; updates from the throw to the turn
LOBBER_AFTER_FRAMES equ $20
LOBBER_NEAR_ABOVE  equ $20      ; screen Y less the player's: near below this
LOBBER_NEAR_BELOW  equ $E0      ; or from this on
LOBBER_REACH_LEFT  equ $40      ; screen X less the player's: near below this
LOBBER_REACH_RIGHT equ $C0      ; or from this on

  org $6DF3
lobbing_thrower_init:
  init_hidden lobbing_thrower

lobbing_thrower:
  patrol_main
lobbing_thrower_states:
  patrol_state_table lobbing_thrower_start, lobbing_thrower_start_walk, lobbing_thrower_pushed_right, lobbing_thrower_pushed_left, lobbing_thrower_flung_right_fast, lobbing_thrower_flung_left_fast, lobbing_thrower_carried_right_set_up, lobbing_thrower_carried_left_set_up, lobbing_thrower_bounced_right, lobbing_thrower_bounced_left, lobbing_thrower_dazed_set_up, lobbing_thrower_get_up_set_up, lobbing_thrower_fall_set_up, lobbing_thrower_let_go_set_up, lobbing_thrower_rest_set_up, lobbing_thrower_fall_left, lobbing_thrower_fall_right, lobbing_thrower_rebound_left_set_up, lobbing_thrower_rebound_right_set_up, lobbing_thrower_lifted_left_set_up, lobbing_thrower_lifted_right_set_up, lobbing_thrower_flung_left, lobbing_thrower_flung_right, lobbing_thrower_aim, lobbing_thrower_turn_away, lobbing_thrower_walk, lobbing_thrower_carried_right, lobbing_thrower_carried_left, lobbing_thrower_dazed, lobbing_thrower_get_up, lobbing_thrower_falling, lobbing_thrower_let_go, lobbing_thrower_resting, lobbing_thrower_rebound_left, lobbing_thrower_rebound_right, lobbing_thrower_lifted_left, lobbing_thrower_lifted_right, lobbing_thrower_after_throw, lobbing_thrower_run

lobbing_thrower_start:
  thrower_start 2

  thrower_ledge_fall lobbing_thrower_fall_set_up, lobbing_thrower_falling, 2, 4

; State 0x01: the walk, its animation from the start, at once.
lobbing_thrower_start_walk:
  ld a, $31
  ld (h_obj_state), a           ; long form
  object_frame_by_facing 0, 2
  ld a, LOBBER_WALK_FRAMES
  ld (h_obj_timer), a           ; long form

; State 0x31: the walk. The player near turns it to him for the aim; else
; it walks a pixel on odd frame ticks along its floor and pauses at a wall
; or the floor's end ahead.
lobbing_thrower_walk:
  end_on_strong_effect $1A, .set_state
  ld a, (w_player_screen_y)
  ld b, a
  ldh a, (h_obj_screen_y)
  sub b
  cp LOBBER_NEAR_ABOVE
  jr c, .near
  cp LOBBER_NEAR_BELOW
  jr c, .walk
.near:
  ld a, (w_player_screen_x)
  ld b, a
  ldh a, (h_obj_screen_x)
  sub b
  cp LOBBER_REACH_RIGHT
  jr nc, .left_of_player
  cp LOBBER_REACH_LEFT
  jr nc, .walk
  ld hl, h_obj_counter_flags
  res OBJ_FACING_BIT, (hl)
  xor a
  jr .aim
.left_of_player:
  ld hl, h_obj_counter_flags
  set OBJ_FACING_BIT, (hl)
  ld a, 2
.aim:
  ldh (h_obj_frame), a
  ld a, LOBBER_AIM_TIME
  ldh (h_obj_countdown), a
  ld a, $2A
  jr .set_state
.no_ground:
  ld hl, h_obj_props
  res OBJ_ON_FLOOR, (hl)
  ld a, $11
  jr .set_state
  org $6F7C
.walk:
  ld a, LOBBER_WALK_FRAMES
  call toggle_frame_bit
  thrower_follow_floor jp, ldh, .no_ground, jp, thrower_step_left_on_odd_ticks, thrower_step_right_on_odd_ticks

; State 0x2A: standing facing the player; the 60th update lobs the
; projectile from above it on its facing's side, whether or not a slot is
; free for it.
lobbing_thrower_aim:
  end_on_strong_effect $1A, .set_state
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld (hl), LOBBER_AFTER_TIME
  ld a, LOBBER_AFTER_FRAMES
  ldh (h_obj_timer), a
  thrower_throw $60, lobbed_left_template, 4, lobbed_right_template, 6

; State 0x5A: 63 updates after the throw, the floor tested meanwhile; then
; the turn away (0x2B).
  org $7062
  thrower_after_throw lobbing_thrower_after_throw, LOBBER_AFTER_FRAMES, $2B

; State 0x2B: turned round, the running pictures, then the run.
lobbing_thrower_turn_away:
  ld a, $5B
  ld (h_obj_state), a           ; long form
  turn_round
  and $80
  ld a, $0A
  jr z, @ + 4
  ld a, $0C
  ldh (h_obj_frame), a
  ld a, LOBBER_RUN_FRAMES
  ldh (h_obj_timer), a
  ret

; State 0x5B: the run, a pixel every update, to a wall or a ledge (the
; pause, 0x13) or off its floor (0x11).
lobbing_thrower_run:
  end_on_strong_effect $1C, .set_state
  ld a, LOBBER_RUN_FRAMES
  call toggle_frame_bit
  thrower_follow_floor jp, ldh, lobbing_thrower_walk.no_ground, jr, step_left_through_hl, step_right_and_return
