; The ground walker's answers to the events of its state table: the walker's
; set-ups with the ground walker's frames, timings and box; the turned-over
; states flip their frame every 6 frames.

; Frames 6 (left) or 0x10 (right), turned over; the flip's timer at 1 and the
; narrow box.
ground_turned_over_look macro
  frame_for_facing 6, $10
  ld a, 1
  ldh (h_obj_timer), a
  set_box_sides GROUND_BOX_LEFT, GROUND_BOX_RIGHT
  endm

ground_walker_flip macro
  call ground_walker_frame_flip
  endm

  org $517B
  state_pair_entries ground_bumped_from_left, $32, $5183, ground_bumped_from_right, $33, ground_bumped
  ldh (h_obj_state), a
  set_box_sides GROUND_BOX_LEFT, GROUND_BOX_RIGHT
  bumped_set_up 8, $0F

; Slides after a soft landing or a wall at the speed that the code's setter
; left, until it is spent; then it lies stunned.
ground_slide_set_up macro state
  set_state state
  ground_turned_over_look
  set_contact_kind 0
  endm

ground_sliding macro slide
  ground_walker_flip
  slide_on_or_state slide, $0F
  endm

  org $51AF
ground_slide_left_set_up:
  ground_slide_set_up $46
  jr ground_sliding_left
  org $51D5
ground_sliding_left:
  ground_sliding slide_left_step

  org $51E5
ground_slide_right_set_up:
  ground_slide_set_up $47
  jr ground_sliding_right
  org $520B
ground_sliding_right:
  ground_sliding slide_right_step

; Flung into a flight with gravity (A = the state).
  org $521B
  state_pair_entries ground_flight_left_set_up, $44, $5223, ground_flight_right_set_up, $45, ground_flight
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  ground_turned_over_look
  set_contact_kind 0
  ret

  org $524C
ground_stun_set_up:
  stun_set_up
ground_stunned:
  end_update_while_shaking $1C
  ground_walker_flip
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_12
  set_state $10
  ret

ground_recovery_set_up:
  recovery_set_up
ground_recovery_hop:
  ground_walker_flip
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, rise_step
  xor a
  ldh (h_obj_state), a
  ret

; The pause: the set-up counts as the first of its 48 updates.
  org $5290
ground_pause_set_up:
  pause_set_up GROUND_WALKER_RIGHT_FRAME
  set_box_sides GROUND_BOX_LEFT, GROUND_BOX_RIGHT
  set_contact_kind $10
  jr ground_pausing
  org $52BD
ground_pausing:
  pausing

; Landed on (A = the state): a medium hop of 4 rising updates at 2 pixels a
; frame, out of the contact pass for 15 updates.
  org $52E7
  state_pair_entries ground_hop_right_set_up, $38, $52F1, ground_hop_left_set_up, $39, ground_hop_away
  ldh (h_obj_state), a
  medium_hop_motion
  ground_turned_over_look
  set_contact_kind 0
  ld a, $8F
  ldh (h_obj_prestep), a
  ret

; Repelled by a dangerous contact: the slide away with FRAME, whatever the
; facing, the box and contact kind kept; 10 updates after the speed is spent,
; the pause.
ground_pushed macro state, frame
  pushed_set_up state, frame
  ld a, $0A
  ldh (h_obj_countdown), a
  endm

ground_pushed_sliding macro slide
  ldh a, (h_obj_speed)
  and a
  jp nz, slide
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  set_state $13
  ret
  endm

  org $5324
ground_pushed_right:
  ground_pushed $3B, 5
ground_pushed_sliding_right:
  ground_pushed_sliding slide_right_step

  org $5345
ground_pushed_left:
  ground_pushed $3C, $0E
ground_pushed_sliding_left:
  ground_pushed_sliding slide_left_step

; Flung off (A = the state, B = the speed).
  org $5366
  fling_entries ground_fling_right, $5370, ground_fling_left, $537A, ground_fling_right_fast, $5382, ground_fling_left_fast, ground_fling
  fling_set_up 6, $10

; Grabbed: the lift along the short script of the player's side, at once.
  org $53A5
ground_lift_right:
  lift_set_up $36, $4200
ground_lifted_right:
  ground_walker_flip
  jp keep_at_player_right
ground_lift_left:
  lift_set_up $37, $4220
ground_lifted_left:
  ground_walker_flip
  jp keep_at_player_left

; Held above the player's head, turning with the player.
ground_held_set_up macro state
  set_state state
  ground_turned_over_look
  ld hl, h_obj_flags
  set OBJ_PROJECTILE, (hl)
  endm

ground_held_right_set_up:
  ground_held_set_up $49
  jr ground_held_right
  org $53F3
ground_held_right:
  held_step nz, jr, ground_held_left_set_up, ground_walker_flip, hold_above_player_right
ground_held_left_set_up:
  ground_held_set_up $48
  jr ground_held_left
  org $542A
ground_held_left:
  held_step z, jp, ground_held_right_set_up, ground_walker_flip, hold_above_player_left

ground_drop_set_up:
  drop_set_up
ground_dropped:
  ground_walker_flip
  jp fall_to_state_0f

; The turned-over frame's flip: every 6 frames, h_obj_frame's bit 0.
ground_walker_frame_flip:
  frame_flip_routine 6
