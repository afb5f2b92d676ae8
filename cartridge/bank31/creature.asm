; The creature (type 0x14, template 3E:43C7): every update clears
; w_type14_flag, which only a held creature sets again, and runs the state's
; routine from the table; the codes without a role of their own start over.
; Its marker child (record 3E:4BD0) stays where a delivery left it.

  org $56E6
creature_marker:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_flags
  set OBJ_NO_TARGET, (hl)
  ret

  org $56F0
creature:
  xor a
  ld (w_type14_flag), a
  ldh a, (h_obj_state)
  rst $28
creature_states:
  dw creature_start_over, creature_walk_set_up, creature_slide_right_set_up, creature_slide_left_set_up   ; 00
  dw creature_fly_off_right_fast, creature_fly_off_left_fast, creature_grabbed_right, creature_grabbed_left ; 04
  dw creature_hop_right_set_up, creature_hop_left_set_up, defeat_object                                   ; 08
  dw creature_start_over, creature_start_over, creature_start_over, creature_start_over                   ; 0B
  dw creature_stun_set_up, creature_recovery_set_up, creature_fall_set_up, creature_drop_set_up           ; 0F
  dw creature_turn_set_up, creature_knocked_left_set_up, creature_knocked_right_set_up                    ; 13
  dw creature_tumble_left_set_up, creature_tumble_right_set_up                                            ; 16
  dw creature_held_left_set_up, creature_held_right_set_up                                                ; 18
  dw creature_start_over, creature_start_over, set_up_random_bounce                                       ; 1A
  dw creature_start_over, creature_start_over, creature_start_over                                        ; 1D
  shared_bounce_entries                                                                                   ; 20
  shared_flight_entries                                                                                   ; 26
  dw creature_fly_off_left, creature_fly_off_right, creature_float_set_up, creature_delivered             ; 28
  dw creature_start_over, creature_start_over, creature_flee_left, creature_flee_right                    ; 2C
  dw fall_straight, creature_walk                                                                         ; 30
  shared_bumped_entries                                                                                   ; 32
  dw drift_right, drift_left, creature_lifted_right, creature_lifted_left                                 ; 34
  dw knock_back_right_medium_step, knock_back_left_medium_step, defeat_step_marking_map                   ; 38
  dw creature_start_over, creature_start_over, creature_start_over, creature_start_over                   ; 3B
  dw creature_stunned, creature_recovery_hop, creature_falling, creature_dropped, creature_turn_pause     ; 3F
  dw creature_knocked_left, creature_knocked_right, creature_tumble_left, creature_tumble_right           ; 44
  dw creature_held_left, creature_held_right                                                              ; 48
  dw creature_wind_up_right, creature_wind_up_left                                                        ; 4A
  dw creature_thrown_high_left, creature_thrown_high_right, creature_thrown_left, creature_thrown_right   ; 4C
  shared_rise_steps                                                                                       ; 50
  dw creature_start_over, creature_start_over, creature_float, creature_start_over, creature_start_over   ; 58

; Frame toggle of the held, knocked and stunned states: bit 0 of the frame
; flipped every 10 updates. H stays 0xFF, so that callers go on at h_obj
; through L.
  org $5E06
creature_frame_toggle:
  frame_flip_routine $0A
