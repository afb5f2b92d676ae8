; The tosser's common states (patrol_states.inc): pushed, rebounding, falling
; aside, dazed, getting up, resting, bounced, flung, carried, lifted and let
; go, with its frames: 0/4 standing, 9/0x0B pushed and flung, 8/0x0A knocked
; about.

  org $7AD8
  patrol_pushed tosser_pushed_right, $7AE0, tosser_pushed_left, tosser_pushed, 9, $0B

  org $7AFC
  patrol_rebound tosser_rebound_left_set_up, $46, tosser_rebound_left, slide_left_step, tosser_animation, TOSSER_PERIOD, 8, $0A

  org $7B2C
  patrol_rebound tosser_rebound_right_set_up, $47, tosser_rebound_right, slide_right_step, tosser_animation, TOSSER_PERIOD, 8, $0A

  org $7B5C
  patrol_fall_aside tosser_fall_left, $7B64, tosser_fall_right, tosser_fall_aside, TOSSER_PERIOD, 8, $0A

  org $7B85
  patrol_dazed tosser_dazed_set_up, tosser_dazed, tosser_animation

  org $7BAF
  patrol_get_up tosser_get_up_set_up, tosser_get_up, tosser_animation

; State 0x13: the rest of 48 frames with the cycle's count renewed, then the
; turn (0x2B).
  org $7BCD
tosser_rest_set_up:
  set_state $43
  object_frame_by_facing 0, 4
  ld a, $30
  ldh (h_obj_countdown), a
  ld a, 4
  ldh (h_obj_work), a
  ldh (h_obj_timer), a
  ret

  org $7BEB
  patrol_resting tosser_resting, start_turn

  org $7C03
  patrol_bounced tosser_bounced_right, $7C0D, tosser_bounced_left, tosser_bounced, TOSSER_PERIOD, 8, $0A

  org $7C38
  patrol_flung tosser_flung_right, $7C42, tosser_flung_left, $7C4C, tosser_flung_right_fast, $7C54, tosser_flung_left_fast, tosser_flung, 9, $0B

  patrol_carried tosser_carried_right_set_up, $36, $4210, tosser_carried_right, keep_at_player_right, tosser_animation
  patrol_carried tosser_carried_left_set_up, $37, $4230, tosser_carried_left, keep_at_player_left, tosser_animation

  patrol_lifted tosser_lifted_right_set_up, $49, tosser_lifted_right, nz, jr, tosser_lifted_left_set_up, hold_above_player_right, tosser_animation, TOSSER_PERIOD, 8, $0A
  patrol_lifted tosser_lifted_left_set_up, $48, tosser_lifted_left, z, jp, tosser_lifted_right_set_up, hold_above_player_left, tosser_animation, TOSSER_PERIOD, 8, $0A

  org $7D0A
  patrol_let_go tosser_let_go_set_up, tosser_let_go, tosser_animation
