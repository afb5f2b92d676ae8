; The charger, object type 0x20: a walker that falls onto its floor, patrols
; it at a pixel every second frame, turns at walls and floor ends, and
; charges the player it notices in front of it. Its only handler dispatches
; h_obj_state through the state table; the player's contacts, holds and
; throws reach it as states of the shared behaviours of bank 08.

  org $4412
charger:
  ldh a, (h_obj_state)
  rst $28
  dw charger_start_falling, charger_start_walking                          ; 00-01
  dw charger_bumped_right, charger_bumped_left                             ; 02-03
  dw charger_knocked_away_right, charger_knocked_away_left                 ; 04-05
  dw charger_held_right, charger_held_left                                 ; 06-07
  dw charger_knocked_back_right, charger_knocked_back_left                 ; 08-09
  dw defeat_with_piece                                                     ; 0A
  dw charger_pushed_right, charger_pushed_left                             ; 0B-0C
  dw charger_start_falling, charger_start_falling                          ; 0D-0E
  dw charger_start_stun, charger_start_recovery_hop                        ; 0F-10
  dw charger_start_ledge_fall, charger_start_stunned_fall                  ; 11-12
  dw charger_start_standing                                                ; 13
  dw charger_start_bounce_left, charger_start_bounce_right                 ; 14-15
  dw charger_start_helpless_left, charger_start_helpless_right             ; 16-17
  dw charger_start_carried_left, charger_start_carried_right               ; 18-19
  dw set_up_rise, rise_count, set_up_random_bounce                         ; 1A-1C
  dw charger_start_falling, charger_start_falling, charger_start_falling   ; 1D-1F
  dw knock_back_left_weak, knock_back_right_weak                           ; 20-21
  dw knock_back_left_medium, knock_back_right_medium                       ; 22-23
  dw knock_back_left_strong, knock_back_right_strong                       ; 24-25
  dw set_up_fall_left, set_up_fall_right                                   ; 26-27
  dw charger_knocked_slowly_left, charger_knocked_slowly_right             ; 28-29
  dw charger_start_falling, charger_start_falling, charger_start_falling   ; 2A-2C
  dw charger_turn, charger_wind_up, charger_start_falling                  ; 2D-2F
  dw fall_straight, charger_walk                                           ; 30-31
  dw slide_right, slide_left                                               ; 32-33
  dw spawn_then_drift_right, spawn_then_drift_left                         ; 34-35
  dw charger_held_on_the_right, charger_held_on_the_left                   ; 36-37
  dw knock_back_right_medium_step, knock_back_left_medium_step             ; 38-39
  dw defeat_step                                                           ; 3A
  dw charger_pushed_right_step, charger_pushed_left_step                   ; 3B-3C
  dw charger_start_falling, charger_start_falling                          ; 3D-3E
  dw charger_stunned, charger_recovery_hop                                 ; 3F-40
  dw charger_ledge_fall, charger_stunned_fall, charger_standing            ; 41-43
  dw fall_left_step, fall_right_step                                       ; 44-45
  dw charger_helpless_left, charger_helpless_right                         ; 46-47
  dw charger_carried_left, charger_carried_right                           ; 48-49
  dw hold_for_throw_right, hold_for_throw_left                             ; 4A-4B
  dw thrown_high_flight_left, thrown_high_flight_right                     ; 4C-4D
  dw thrown_flight_left, thrown_flight_right                               ; 4E-4F
  dw knock_back_left_weak_step, knock_back_right_weak_step                 ; 50-51
  dw knock_back_left_medium_step, knock_back_right_medium_step             ; 52-53
  dw knock_back_left_strong_step, knock_back_right_strong_step             ; 54-55
  dw fall_left_step, fall_right_step                                       ; 56-57
  dw charger_start_falling, charger_start_falling                          ; 58-59
  dw charger_turn, charger_start_falling, charger_start_falling            ; 5A-5C
