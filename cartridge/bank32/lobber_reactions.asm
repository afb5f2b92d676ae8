; The lobber's common states (patrol_states.inc): pushed, rebounding, falling
; aside, dazed, getting up, resting, bounced, flung, carried, lifted and let
; go, with its frames: 5/0x0D pushed, 6/0x0E knocked about.

  org $7525
  patrol_pushed lobber_pushed_right, $752D, lobber_pushed_left, lobber_pushed, 5, $0D

  org $7549
  patrol_rebound lobber_rebound_left_set_up, $46, lobber_rebound_left, slide_left_step, lobber_animation, LOBBER_PERIOD, 6, $0E

  org $7579
  patrol_rebound lobber_rebound_right_set_up, $47, lobber_rebound_right, slide_right_step, lobber_animation, LOBBER_PERIOD, 6, $0E

  org $75A9
  patrol_fall_aside lobber_fall_left, $75B1, lobber_fall_right, lobber_fall_aside, LOBBER_PERIOD, 6, $0E

  org $75D2
  patrol_dazed lobber_dazed_set_up, lobber_dazed, lobber_animation

  org $75FC
  patrol_get_up lobber_get_up_set_up, lobber_get_up, lobber_animation

; State 0x13: the rest of 48 frames, harmful to touch, then the walk the
; other way.
  org $761A
lobber_rest_set_up:
  set_state $43
  object_frame_by_facing 0, 8
  ld a, $30
  ldh (h_obj_countdown), a
  set_contact_kind LOBBER_WALK_KIND
  ret

  org $763A
  patrol_resting lobber_resting, walk_on_turned_round

  org $7664
  patrol_bounced lobber_bounced_right, $766E, lobber_bounced_left, lobber_bounced, LOBBER_PERIOD, 6, $0E

  org $7699
  patrol_flung lobber_flung_right, $76A3, lobber_flung_left, $76AD, lobber_flung_right_fast, $76B5, lobber_flung_left_fast, lobber_flung, 6, $0E

  patrol_carried lobber_carried_right_set_up, $36, $4210, lobber_carried_right, keep_at_player_right, lobber_animation
  patrol_carried lobber_carried_left_set_up, $37, $4230, lobber_carried_left, keep_at_player_left, lobber_animation

  patrol_lifted lobber_lifted_right_set_up, $49, lobber_lifted_right, nz, jr, lobber_lifted_left_set_up, hold_above_player_right, lobber_animation, LOBBER_PERIOD, 6, $0E
  patrol_lifted lobber_lifted_left_set_up, $48, lobber_lifted_left, z, jp, lobber_lifted_right_set_up, hold_above_player_left, lobber_animation, LOBBER_PERIOD, 6, $0E

  org $776B
  patrol_let_go lobber_let_go_set_up, lobber_let_go, lobber_animation
