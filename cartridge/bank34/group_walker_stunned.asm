; The group walker's stunned phase (the hit that leaves it one hit installs
; it, with code 0x0A): it fights no more; knocked away by the player's
; contacts, picked up, carried, held and thrown through the shared
; behaviours of bank 08, it rests once for 256 updates, rises and goes back
; to its fall with one hit more; struck by another object it flies off for
; good. Its routines are in group_walker_stunned_rest.asm,
; group_walker_stunned_moves.asm and group_walker_stunned_carry.asm.

  org $4F77
group_walker_stunned:
  ldh a, (h_obj_state)
  rst $28
group_walker_stunned_states:
  dw group_walker_stunned_rest, group_walker_stunned_rest                               ; 00
  dw group_walker_stunned_rest, group_walker_stunned_rest                               ; 02
  dw group_walker_stunned_knocked_right, group_walker_stunned_knocked_left              ; 04
  dw group_walker_stunned_lift_right, group_walker_stunned_lift_left                    ; 06
  dw group_walker_stunned_knocked_right, group_walker_stunned_knocked_left              ; 08
  dw group_walker_stunned_knocked                                                       ; 0A
  dw group_walker_stunned_rest, group_walker_stunned_rest, group_walker_stunned_rest    ; 0B
  dw group_walker_stunned_rest, group_walker_stunned_rest, group_walker_stunned_rest    ; 0E
  dw group_walker_stunned_rest, group_walker_stunned_drop_set_up                        ; 11
  dw group_walker_stunned_rest                                                          ; 13
  dw group_walker_stunned_fall_left_set_up, group_walker_stunned_fall_right_set_up      ; 14
  dw group_walker_stunned_slide_left_set_up, group_walker_stunned_slide_right_set_up    ; 16
  dw group_walker_stunned_held_left_set_up, group_walker_stunned_held_right_set_up      ; 18
  dw group_walker_stunned_rest, group_walker_stunned_rest, group_walker_stunned_rest    ; 1A
  dw group_walker_stunned_rest, group_walker_stunned_rest, group_walker_stunned_rest    ; 1D
  dw knock_back_left_weak, knock_back_right_weak                                        ; 20
  dw group_walker_stunned_landing_left, group_walker_stunned_landing_right              ; 22
  dw group_walker_stunned_landing_left, group_walker_stunned_landing_right              ; 24
  shared_flight_entries                                                                 ; 26
  dw group_walker_stunned_struck_left, group_walker_stunned_struck_right                ; 28
  dw group_walker_stunned_recovery                                                      ; 2A
  dw group_walker_stunned_rest, group_walker_stunned_rest, group_walker_stunned_rest    ; 2B
  dw group_walker_stunned_rest, group_walker_stunned_rest, group_walker_stunned_rest    ; 2E
  dw group_walker_stunned_rest, group_walker_stunned_rest, group_walker_stunned_rest    ; 31
  dw group_walker_stunned_rest, group_walker_stunned_rest                               ; 34
  dw group_walker_stunned_lifted_right, group_walker_stunned_lifted_left                ; 36
  dw knock_back_right_medium_step, knock_back_left_medium_step                          ; 38
  dw group_walker_stunned_rest, group_walker_stunned_rest, group_walker_stunned_rest    ; 3A
  dw group_walker_stunned_rest, group_walker_stunned_rest                               ; 3D
  dw group_walker_stunned_wait                                                          ; 3F
  dw group_walker_stunned_rest, group_walker_stunned_rest                               ; 40
  dw group_walker_stunned_dropping, group_walker_stunned_rest                           ; 42
  shared_flight_steps                                                                   ; 44
  dw group_walker_stunned_sliding_left, group_walker_stunned_sliding_right              ; 46
  dw group_walker_stunned_held_left, group_walker_stunned_held_right                    ; 48
  shared_throw_entries                                                                  ; 4A
  shared_rise_steps                                                                     ; 50
  dw drift_left, drift_right                                                            ; 58
  dw group_walker_stunned_rise                                                          ; 5A
  dw group_walker_stunned_rest, group_walker_stunned_rest                               ; 5B
