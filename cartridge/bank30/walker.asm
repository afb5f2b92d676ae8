; Object type 0x01, the walker: it turns to the player and falls to the floor,
; stands for 10 updates, then walks a pixel every other frame with its front
; dangerous (contact kind 0x11) and pauses 48 updates to turn round at a wall
; or a ledge. Its state table names a routine of its own for every event
; that the shared behaviours leave to the kinds (walker_events.asm). The type
; 0x01 child kind elsewhere in this bank shares these routines.

WALKER_RIGHT_FRAME equ 3                ; frames 0-2 face left, 3-5 right

; The walker's state table, with the routines that a kind of its family
; gives its own ends: flung right and left (0x04, 0x05), defeated (0x0A) and
; its step (0x3A), the stun (0x0F), struck from an object (0x28, 0x29).
walker_state_table macro flung_right, flung_left, defeated, stun, struck_left, struck_right, defeat_ends
  dw walker_start, walker_walk_set_up, walker_bumped_from_left, walker_bumped_from_right    ; 00
  dw flung_right, flung_left, walker_lift_right, walker_lift_left                           ; 04
  dw walker_hop_right_set_up, walker_hop_left_set_up, defeated                              ; 08
  dw walker_pushed_right, walker_pushed_left, walker_start, walker_start                    ; 0B
  dw stun, walker_recovery_set_up, walker_fall_set_up, walker_drop_set_up                   ; 0F
  dw walker_pause_set_up, walker_flight_left_set_up, walker_flight_right_set_up             ; 13
  dw walker_slide_left_set_up, walker_slide_right_set_up                                    ; 16
  dw walker_held_left_set_up, walker_held_right_set_up                                      ; 18
  shared_hop_entries                                                                        ; 1A
  dw walker_start, walker_start, walker_start                                               ; 1D
  shared_bounce_entries                                                                     ; 20
  shared_flight_entries                                                                     ; 26
  dw struck_left, struck_right, walker_start, walker_start, walker_start                    ; 28
  dw walker_hop_away_from_player, walker_start, walker_start                                ; 2D
  dw fall_straight, walker_walk                                                             ; 30
  shared_bumped_entries                                                                     ; 32
  dw spawn_then_drift_right, spawn_then_drift_left, walker_lifted_right, walker_lifted_left ; 34
  dw knock_back_right_medium_step, knock_back_left_medium_step, defeat_ends                 ; 38
  dw walker_pushed_sliding_right, walker_pushed_sliding_left, walker_start, walker_start    ; 3B
  dw walker_stunned, walker_recovery_hop, walker_falling, walker_dropped, walker_pausing    ; 3F
  shared_flight_steps                                                                       ; 44
  dw walker_sliding_left, walker_sliding_right, walker_held_left, walker_held_right         ; 46
  shared_throw_entries                                                                      ; 4A
  shared_rise_steps                                                                         ; 50
  dw walker_start, walker_start, walker_start, walker_start, walker_start                   ; 58
  endm

  org $419D
walker_init:
  init_hidden walker

walker:
  ldh a, (h_obj_state)
  rst $28
walker_states:
  walker_state_table walker_fling_right_fast, walker_fling_left_fast, defeat_with_piece, walker_stun_set_up, walker_fling_left, walker_fling_right, defeat_step

; State 0x00 and every code without a role of its own.
walker_start:
  start_facing_player WALKER_RIGHT_FRAME

; No floor under it: the fall from the first step of its table.
walker_fall_set_up:
  set_state $41
  xor a
  ldh (h_obj_motion_index), a
  ret

  org $42A5
walker_falling:
  ld a, 2
  call step_object_animation
  jp fall_on_signed_arc

; Landed: the walk's box and frame by the facing, standing for 10 updates.
walker_walk_set_up:
  walk_set_up xor a, WALKER_RIGHT_FRAME, $0C

; The walk: the cycle animates every 12 frames from the first update; the
; first 10 updates stand still, the 10th makes the front dangerous, and from
; the 11th the walker follows its floor, turning at a ledge or a wall.
walker_walk:
  walk_after_standing $0C, $0A, nc, 9, c
