; The patrolling thrower's common states (patrol_states.inc, throwers.inc):
; pushed, rebounding, falling aside, dazed, getting up, resting, bounced,
; flung, carried, lifted and let go, with its frames: 3/7 pushed, 0x0A/0x0C
; knocked about; the reactions that animate flip their picture every 16
; updates.

patrolling_thrower_animation macro
  ld a, $10
  call toggle_frame_bit
  endm

  org $7631
  patrol_pushed patrolling_thrower_pushed_right, $7639, patrolling_thrower_pushed_left, patrolling_thrower_pushed, 3, 7

  org $7655
  thrower_rebound patrolling_thrower_rebound_left_set_up, $46, patrolling_thrower_rebound_left, slide_left_step, $10, $0A, $0C

  org $7680
  thrower_rebound patrolling_thrower_rebound_right_set_up, $47, patrolling_thrower_rebound_right, slide_right_step, $10, $0A, $0C

  org $76AB
  thrower_fall_aside patrolling_thrower_fall_left, $76B3, patrolling_thrower_fall_right, patrolling_thrower_fall_aside, $0A, $0C

  org $76D0
  patrol_dazed patrolling_thrower_dazed_set_up, patrolling_thrower_dazed, patrolling_thrower_animation

  org $76F9
  patrol_get_up patrolling_thrower_get_up_set_up, patrolling_thrower_get_up, thrower_still

  org $7712
  thrower_rest patrolling_thrower_rest_set_up, patrolling_thrower_resting, 4, 3

  org $7757
  thrower_bounced patrolling_thrower_bounced_right, $7761, patrolling_thrower_bounced_left, patrolling_thrower_bounced, $0A, $0C

  org $7780
  patrol_flung patrolling_thrower_flung_right, $778A, patrolling_thrower_flung_left, $7794, patrolling_thrower_flung_right_fast, $779C, patrolling_thrower_flung_left_fast, patrolling_thrower_flung, $0A, $0C

; Carried on the player's right (0x06) or left (0x07) along the short lift
; paths of bank 08, the path's first step at once.
  org $77BF
  patrol_carried patrolling_thrower_carried_right_set_up, $36, lift_path_right_short, patrolling_thrower_carried_right, keep_at_player_right, thrower_still
  patrol_carried patrolling_thrower_carried_left_set_up, $37, lift_path_left_short, patrolling_thrower_carried_left, keep_at_player_left, thrower_still

; Lifted above the player's head on his right (0x19, 0x49) or left (0x18,
; 0x48), turning with him in the update that sees him turn.
  thrower_lifted patrolling_thrower_lifted_right_set_up, $49, patrolling_thrower_lifted_right, nz, patrolling_thrower_lifted_left_set_up, hold_above_player_right, $10, $0A, $0C
  thrower_lifted patrolling_thrower_lifted_left_set_up, $48, patrolling_thrower_lifted_left, z, patrolling_thrower_lifted_right_set_up, hold_above_player_left, $10, $0A, $0C

  org $7841
  patrol_let_go patrolling_thrower_let_go_set_up, patrolling_thrower_let_go, patrolling_thrower_animation
