; The walker's answers to the events of its state table: each set-up writes
; the next state with the walker's frame, box, contact kind and work bytes,
; and the states it leads to animate and go on in a shared behaviour of bank
; 08 (the far jumps of the home bank).

; Turned over (slides, flights, hops, held): frames 8-10 facing left, 0x0B-0x0D
; facing right, cycled every 7 frames, and the narrow box.
walker_turned_over_look macro
  frame_for_facing 8, $0B
  ld a, 4
  ldh (h_obj_work), a
  ld a, 7
  ldh (h_obj_timer), a
  set_box_sides -6 & $FF, 5
  endm

; The animation of the turned-over walker, 7 frames a step.
walker_animation macro
  ld a, 7
  call step_object_animation
  endm

; A shared behaviour's step after the animation step: the update ends there.
animate_then macro behaviour
  walker_animation
  jp behaviour
  endm

; Bumped (A = the state): slides away from the player, then waits 0x20 updates.
  org $43C3
  state_pair_entries walker_bumped_from_left, $32, $43CB, walker_bumped_from_right, $33, walker_bumped
  ldh (h_obj_state), a
  set_box_sides -6 & $FF, 5
  bumped_set_up 6, 7

; Slides after a soft landing or a wall, until the speed is spent; then the
; walker lies stunned.
walker_slide_set_up macro state
  set_state state
  walker_turned_over_look
  set_contact_kind 0
  endm

walker_sliding macro slide
  walker_animation
  slide_on_or_state slide, $0F
  endm

  org $43F7
walker_slide_left_set_up:
  walker_slide_set_up $46
  jr walker_sliding_left
  org $4421
walker_sliding_left:
  walker_sliding slide_left_step

  org $4433
walker_slide_right_set_up:
  walker_slide_set_up $47
  jr walker_sliding_right
  org $445D
walker_sliding_right:
  walker_sliding slide_right_step

; Flung into a flight with gravity (A = the state) at the speed its sender left.
  org $446F
  state_pair_entries walker_flight_left_set_up, $44, $4477, walker_flight_right_set_up, $45, walker_flight
  ldh (h_obj_state), a
  walker_turned_over_look
  xor a
  ldh (h_obj_motion_index), a
  set_contact_kind 0
  ret

; At rest after a slide or a drop: stunned for 100 updates counted from the
; set-up, then the recovery hop; the shaking ground knocks it away.
  org $44A5
walker_stun_set_up:
  stun_set_up
walker_stunned:
  end_update_while_shaking $1C
  walker_animation
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_12
  set_state $10
  ret

; The recovery hop: 6 rising updates, then the start again.
walker_recovery_set_up:
  recovery_set_up
walker_recovery_hop:
  walker_animation
  recovery_hop_count

; The pause at a wall, a ledge or after a fall: 48 updates still, then the
; walk the other way.
  org $44ED
walker_pause_set_up:
  pause_set_up WALKER_RIGHT_FRAME
  ret

  org $450B
walker_pausing:
  pausing

; Landed on (A = the state): out of the contact pass for 15 updates, a medium
; hop of 4 rising updates at 2 pixels a frame.
  org $4535
  state_pair_entries walker_hop_right_set_up, $38, $453F, walker_hop_left_set_up, $39, walker_hop_away
  ldh (h_obj_state), a
  walker_turned_over_look
  medium_hop_motion
  set_contact_kind 0
  ld a, $8F
  ldh (h_obj_prestep), a
  ret

; Repelled by a dangerous contact: the slide until the speed is spent, then
; the pause.
  org $4577
walker_pushed_right:
  pushed_set_up $3B, 1
walker_pushed_sliding_right:
  slide_on_or_state slide_right_step, $13

  org $4590
walker_pushed_left:
  pushed_set_up $3C, 4
walker_pushed_sliding_left:
  slide_on_or_state slide_left_step, $13

; Flung off in an arc, to the right or left, at speed 2 (struck by a thrown
; object) or 3 (a knock-away contact).
  org $45A9
  fling_entries walker_fling_right, $45B3, walker_fling_left, $45BD, walker_fling_right_fast, $45C5, walker_fling_left_fast, walker_fling
  fling_set_up 6, 7

; Grabbed: the lift along the short script of the player's side, at once.
  org $45E8
walker_lift_right:
  lift_set_up $36, $4200
walker_lifted_right:
  animate_then keep_at_player_right

  org $4600
walker_lift_left:
  lift_set_up $37, $4220
walker_lifted_left:
  animate_then keep_at_player_left

; Held above the player's head: it turns with the player, each change of
; the player's facing flipping its facing once and moving it between the
; two held states in the same update.
walker_held_set_up macro state
  set_state state
  walker_turned_over_look
  ld hl, h_obj_flags
  set OBJ_PROJECTILE, (hl)
  endm

  org $4618
walker_held_right_set_up:
  walker_held_set_up $49
  jr walker_held_right
  org $463F
walker_held_right:
  held_step nz, jr, walker_held_left_set_up, walker_animation, hold_above_player_right

walker_held_left_set_up:
  walker_held_set_up $48
  jr walker_held_left
  org $467D
walker_held_left:
  held_step z, jp, walker_held_right_set_up, walker_animation, hold_above_player_left

; Code 0x2D: hops away from the player, to the right when the walker is at or
; right of the player (0x08), else to the left (0x09).
  org $4695
walker_hop_away_from_player:
  compare_with_player_x
  ld a, $08
  jr nc, @ + 4
  ld a, $09
  ldh (h_obj_state), a
  ret

  org $46AD
walker_drop_set_up:
  drop_set_up
walker_dropped:
  animate_then fall_to_state_0f
