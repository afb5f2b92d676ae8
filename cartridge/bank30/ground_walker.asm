; Object type 0x03, the ground walker: the walker's life with its own frames
; (0x00-0x08 facing left, their mirror images 0x09-0x11 facing right),
; timings and probe distances; its turned-over frames flip every 6 frames
; (ground_walker_frame_flip). Its events are in ground_walker_events.asm.

GROUND_WALKER_RIGHT_FRAME equ 9         ; standing facing right
GROUND_BOX_LEFT           equ -6 & $FF
GROUND_BOX_RIGHT          equ 5

  org $4F2F
ground_walker_init:
  init_hidden ground_walker

ground_walker:
  ldh a, (h_obj_state)
  rst $28
ground_walker_states:
  dw ground_walker_start, ground_walker_walk_set_up, ground_bumped_from_left, ground_bumped_from_right ; 00
  dw ground_fling_right_fast, ground_fling_left_fast, ground_lift_right, ground_lift_left             ; 04
  dw ground_hop_right_set_up, ground_hop_left_set_up, defeat_with_piece                               ; 08
  dw ground_pushed_right, ground_pushed_left, ground_walker_start, ground_walker_start                ; 0B
  dw ground_stun_set_up, ground_recovery_set_up, ground_fall_set_up, ground_drop_set_up               ; 0F
  dw ground_pause_set_up, ground_flight_left_set_up, ground_flight_right_set_up                       ; 13
  dw ground_slide_left_set_up, ground_slide_right_set_up                                              ; 16
  dw ground_held_left_set_up, ground_held_right_set_up                                                ; 18
  shared_hop_entries                                                                                  ; 1A
  dw ground_walker_start, ground_walker_start, ground_walker_start                                    ; 1D
  shared_bounce_entries                                                                               ; 20
  shared_flight_entries                                                                               ; 26
  dw ground_fling_left, ground_fling_right, ground_walker_start, ground_walker_start                  ; 28
  dw ground_walker_start, ground_walker_start, ground_walker_start, ground_walker_start               ; 2C
  dw fall_straight, ground_walker_walk                                                                ; 30
  shared_bumped_entries                                                                               ; 32
  dw spawn_then_drift_right, spawn_then_drift_left, ground_lifted_right, ground_lifted_left           ; 34
  dw knock_back_right_medium_step, knock_back_left_medium_step, defeat_step                           ; 38
  dw ground_pushed_sliding_right, ground_pushed_sliding_left, ground_walker_start, ground_walker_start ; 3B
  dw ground_stunned, ground_recovery_hop, ground_falling, ground_dropped, ground_pausing              ; 3F
  shared_flight_steps                                                                                 ; 44
  dw ground_sliding_left, ground_sliding_right, ground_held_left, ground_held_right                   ; 46
  shared_throw_entries                                                                                ; 4A
  shared_rise_steps                                                                                   ; 50
  dw ground_walker_start, ground_walker_start, ground_walker_start, ground_walker_start               ; 58
  dw ground_walker_start                                                                              ; 5C

ground_walker_start:
  start_facing_player GROUND_WALKER_RIGHT_FRAME

; No floor under it: the fall at once, with the pause's look.
ground_fall_set_up:
  set_state $41
  frame_for_facing 0, GROUND_WALKER_RIGHT_FRAME
  xor a
  ldh (h_obj_motion_index), a
  ld hl, h_obj_timer
  ld (hl), 2
  inc l
  ld (hl), 4
  inc l
  ld (hl), $30
  set_box_sides GROUND_BOX_LEFT, GROUND_BOX_RIGHT
  set_contact_kind $10
  jr ground_falling
  org $505C
ground_falling:
  ld a, 2
  call step_object_animation
  jp fall_on_signed_arc

; The walk's frame facing left.
ground_walker_left_walk_frame macro
  ld a, 3
  endm

ground_walker_walk_set_up:
  walk_set_up ground_walker_left_walk_frame, $0C, 5

  org $5099
ground_walker_walk:
  walk_after_standing 5, 6, nc, 5, nc
