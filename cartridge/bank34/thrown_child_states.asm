; The thrown child's rows for the states 0x00-0x5C: its own routines, and
; the shared behaviours of bank 08 through the far jumps of bank 0. Every
; state that nothing claims bursts it.
thrown_child_states:
  dw thrown_child_burst, thrown_child_burst, thrown_child_burst, thrown_child_burst   ; 00
  dw thrown_child_knocked_right, thrown_child_knocked_left                            ; 04
  dw thrown_child_picked_up_right, thrown_child_picked_up_left                        ; 06
  dw thrown_child_hop_right, thrown_child_hop_left, thrown_child_hop_away             ; 08
  dw thrown_child_burst, thrown_child_burst, thrown_child_burst, thrown_child_burst   ; 0B
  dw thrown_child_burst, thrown_child_burst, thrown_child_burst                       ; 0F
  dw thrown_child_dropped, thrown_child_burst                                         ; 12
  dw thrown_child_falls_left, thrown_child_falls_right                                ; 14
  dw thrown_child_slide_left, thrown_child_slide_right                                ; 16
  dw thrown_child_held_left_set_up, thrown_child_held_right_set_up                    ; 18
  dw thrown_child_burst, thrown_child_burst, thrown_child_burst, thrown_child_burst     ; 1A
  dw thrown_child_burst, thrown_child_burst, thrown_child_burst, thrown_child_burst
  dw thrown_child_burst, thrown_child_burst, thrown_child_burst, thrown_child_burst
  shared_flight_entries                                                               ; 26
  dw thrown_child_struck_left, thrown_child_struck_right                              ; 28
  dw thrown_child_burst, thrown_child_burst, thrown_child_burst                       ; 2A
  dw thrown_child_flying_left, thrown_child_flying_right, thrown_child_burst          ; 2D
  dw fall_straight, thrown_child_bursting                                             ; 30
  dw thrown_child_burst, thrown_child_burst                                           ; 32
  dw drift_right, drift_left                                                          ; 34
  dw thrown_child_kept_right, thrown_child_kept_left                                  ; 36
  dw knock_back_right_medium_step, knock_back_left_medium_step                        ; 38
  dw thrown_child_burst, thrown_child_burst, thrown_child_burst, thrown_child_burst     ; 3A
  dw thrown_child_burst, thrown_child_burst, thrown_child_burst, thrown_child_burst
  dw thrown_child_falling_to_rest, thrown_child_burst                                 ; 42
  shared_flight_steps                                                                 ; 44
  dw thrown_child_sliding_left, thrown_child_sliding_right                            ; 46
  dw thrown_child_held_left, thrown_child_held_right                                  ; 48
  shared_throw_entries                                                                ; 4A
  dw thrown_child_burst, thrown_child_burst, thrown_child_burst, thrown_child_burst     ; 50
  dw thrown_child_burst, thrown_child_burst
  shared_flight_steps                                                                 ; 56
  dw thrown_child_bounce_left, thrown_child_bounce_right                              ; 58
  dw thrown_child_burst, thrown_child_burst, thrown_child_burst                       ; 5A
