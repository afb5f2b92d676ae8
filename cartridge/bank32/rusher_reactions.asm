; The rusher's common states (patrol_states.inc): pushed, rebounding, falling
; aside, dazed, getting up, resting, bounced, flung, carried, lifted and let
; go, with its frames: 0/2 standing, 8/0x0A knocked about.

  org $6FFA
  patrol_pushed rusher_pushed_right, $7002, rusher_pushed_left, rusher_pushed, 0, 2

  org $701E
  patrol_rebound rusher_rebound_left_set_up, $46, rusher_rebound_left, slide_left_step, rusher_animation, RUSHER_PERIOD, 8, $0A

  org $704E
  patrol_rebound rusher_rebound_right_set_up, $47, rusher_rebound_right, slide_right_step, rusher_animation, RUSHER_PERIOD, 8, $0A

  org $707E
  patrol_fall_aside rusher_fall_left, $7086, rusher_fall_right, rusher_fall_aside, RUSHER_PERIOD, 8, $0A

  org $70A7
  patrol_dazed rusher_dazed_set_up, rusher_dazed, rusher_animation

  org $70D1
  patrol_get_up rusher_get_up_set_up, rusher_get_up, rusher_animation

; State 0x13: the rest of 48 frames, then the walk the other way.
  org $70EF
rusher_rest_set_up:
  set_state $43
  object_frame_by_facing 0, 2
  ld a, $30
  ldh (h_obj_countdown), a
  ld a, 7
  ldh (h_obj_timer), a
  ret

  org $710B
  patrol_resting rusher_resting, walk_on_turned_round

  org $7135
  patrol_bounced rusher_bounced_right, $713F, rusher_bounced_left, rusher_bounced, RUSHER_PERIOD, 8, $0A

  org $716A
  patrol_flung rusher_flung_right, $7174, rusher_flung_left, $717E, rusher_flung_right_fast, $7186, rusher_flung_left_fast, rusher_flung, 8, $0A

  patrol_carried rusher_carried_right_set_up, $36, $4210, rusher_carried_right, keep_at_player_right, rusher_animation
  patrol_carried rusher_carried_left_set_up, $37, $4230, rusher_carried_left, keep_at_player_left, rusher_animation

  patrol_lifted rusher_lifted_right_set_up, $49, rusher_lifted_right, nz, jr, rusher_lifted_left_set_up, hold_above_player_right, rusher_animation, RUSHER_PERIOD, 8, $0A
  patrol_lifted rusher_lifted_left_set_up, $48, rusher_lifted_left, z, jp, rusher_lifted_right_set_up, hold_above_player_left, rusher_animation, RUSHER_PERIOD, 8, $0A

  org $723C
  patrol_let_go rusher_let_go_set_up, rusher_let_go, rusher_animation
