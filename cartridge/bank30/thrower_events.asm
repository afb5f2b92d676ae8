; The thrower's answers to the events of its state table, with its frames
; (0x0A / 0x0C and 0x0B / 0x0D by the facing) and box; the states they lead
; to go on in the shared behaviours of bank 08 without animating.

THROWER_TURNED_BOX_RIGHT equ 6

; Bumped (A = the state).
  org $4A33
  state_pair_entries thrower_bumped_from_left, $32, $4A3B, thrower_bumped_from_right, $33, thrower_bumped
  ldh (h_obj_state), a
  bumped_set_up $0A, $0C

; Slides after a soft landing or a wall, until the speed is spent; then it
; lies stunned.
thrower_slide_set_up macro state
  set_state state
  frame_for_facing $0B, $0D
  set_box_sides THROWER_BOX_LEFT, THROWER_TURNED_BOX_RIGHT
  set_contact_kind 0
  endm

  org $4A5F
thrower_slide_left_set_up:
  thrower_slide_set_up $46
  jr thrower_sliding_left
  org $4A81
thrower_sliding_left:
  slide_on_or_state slide_left_step, $0F

  org $4A8E
thrower_slide_right_set_up:
  thrower_slide_set_up $47
  jr thrower_sliding_right
  org $4AB0
thrower_sliding_right:
  slide_on_or_state slide_right_step, $0F

; Flung into a flight with gravity (A = the state).
  org $4ABD
  state_pair_entries thrower_flight_left_set_up, $44, $4AC5, thrower_flight_right_set_up, $45, thrower_flight
  ldh (h_obj_state), a
  frame_for_facing $0B, $0D
  xor a
  ldh (h_obj_motion_index), a
  set_box_sides THROWER_BOX_LEFT, THROWER_TURNED_BOX_RIGHT
  set_contact_kind 0
  ret

  org $4AEA
thrower_stun_set_up:
  stun_set_up
thrower_stunned:
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_12
  set_state $10
  ret

thrower_recovery_set_up:
  recovery_set_up
thrower_recovery_hop:
  recovery_hop_count

  org $4B1C
thrower_stop:
  pause_set_up THROWER_RIGHT_FRAME
  jr thrower_stand
  org $4B39
thrower_stand:
  pausing

; Landed on (A = the state): a medium hop of 4 rising updates at 2 pixels a
; frame, out of the contact pass for 15 updates.
  org $4B63
  state_pair_entries thrower_hop_right_set_up, $38, $4B6D, thrower_hop_left_set_up, $39, thrower_hop_away
  ldh (h_obj_state), a
  frame_for_facing $0A, $0C
  medium_hop_motion
  ld a, $8F
  ldh (h_obj_prestep), a
  ret

  org $4B8C
thrower_pushed_right:
  pushed_set_up $3B, 1
thrower_pushed_sliding_right:
  slide_on_or_state slide_right_step, $13

  org $4BA5
thrower_pushed_left:
  pushed_set_up $3C, 4
thrower_pushed_sliding_left:
  slide_on_or_state slide_left_step, $13

; Flung off (A = the state, B = the speed).
  org $4BBE
  fling_entries thrower_fling_right, $4BC8, thrower_fling_left, $4BD2, thrower_fling_right_fast, $4BDA, thrower_fling_left_fast, thrower_fling
  fling_set_up $0A, $0C

; Grabbed: the lift along the long script of the player's side, at once, the
; frame kept.
  org $4BFD
thrower_lift_right:
  lift_set_up $36, $4210
thrower_lifted_right:
  jp keep_at_player_right
thrower_lift_left:
  lift_set_up $37, $4230
thrower_lifted_left:
  jp keep_at_player_left

; Held above the player's head, turning with the player.
thrower_held_set_up macro state
  set_state state
  frame_for_facing $0B, $0D
  set_box_sides THROWER_BOX_LEFT, THROWER_TURNED_BOX_RIGHT
  ld hl, h_obj_flags
  set OBJ_PROJECTILE, (hl)
  endm

thrower_held_right_set_up:
  thrower_held_set_up $49
  jr thrower_held_right
  org $4C41
thrower_held_right:
  ld a, (w_player_facing)
  and a
  jp nz, hold_above_player_right
  turn_round
thrower_held_left_set_up:
  thrower_held_set_up $48
  jr thrower_held_left
  org $4C6D
thrower_held_left:
  ld a, (w_player_facing)
  and a
  jp z, hold_above_player_left
  turn_round
  jr thrower_held_right_set_up

thrower_drop_set_up:
  drop_set_up
thrower_dropped:
  jp fall_to_state_0f
