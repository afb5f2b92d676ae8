; The lobbing thrower's common states (patrol_states.inc, throwers.inc):
; pushed, rebounding, falling aside, dazed, getting up, resting, bounced,
; flung, carried, lifted and let go, with its frames: 8/9 pushed, 0x0E/0x10
; knocked about; the reactions that animate flip their picture every 7
; updates.

lobbing_thrower_animation macro
  ld a, 7
  call toggle_frame_bit
  endm

  org $714C
  patrol_pushed lobbing_thrower_pushed_right, $7154, lobbing_thrower_pushed_left, lobbing_thrower_pushed, 8, 9

  org $7170
  thrower_rebound lobbing_thrower_rebound_left_set_up, $46, lobbing_thrower_rebound_left, slide_left_step, 7, $0E, $10

  org $719B
  thrower_rebound lobbing_thrower_rebound_right_set_up, $47, lobbing_thrower_rebound_right, slide_right_step, 7, $0E, $10

  org $71C6
  thrower_fall_aside lobbing_thrower_fall_left, $71CE, lobbing_thrower_fall_right, lobbing_thrower_fall_aside, $0E, $10

  org $71EB
  patrol_dazed lobbing_thrower_dazed_set_up, lobbing_thrower_dazed, lobbing_thrower_animation

  org $7214
  patrol_get_up lobbing_thrower_get_up_set_up, lobbing_thrower_get_up, thrower_still

  org $722D
  thrower_rest lobbing_thrower_rest_set_up, lobbing_thrower_resting, 2, 4

  org $7272
  thrower_bounced lobbing_thrower_bounced_right, $727C, lobbing_thrower_bounced_left, lobbing_thrower_bounced, $0E, $10

  org $729B
  patrol_flung lobbing_thrower_flung_right, $72A5, lobbing_thrower_flung_left, $72AF, lobbing_thrower_flung_right_fast, $72B7, lobbing_thrower_flung_left_fast, lobbing_thrower_flung, $0E, $10

; Carried on the player's right (0x06) or left (0x07) along the short lift
; paths of bank 08, the path's first step at once.
  org $72DA
  patrol_carried lobbing_thrower_carried_right_set_up, $36, lift_path_right_short, lobbing_thrower_carried_right, keep_at_player_right, thrower_still
  patrol_carried lobbing_thrower_carried_left_set_up, $37, lift_path_left_short, lobbing_thrower_carried_left, keep_at_player_left, thrower_still

; Lifted above the player's head on his right (0x19, 0x49) or left (0x18,
; 0x48), turning with him in the update that sees him turn.
  thrower_lifted lobbing_thrower_lifted_right_set_up, $49, lobbing_thrower_lifted_right, nz, lobbing_thrower_lifted_left_set_up, hold_above_player_right, 7, $0E, $10
  thrower_lifted lobbing_thrower_lifted_left_set_up, $48, lobbing_thrower_lifted_left, z, lobbing_thrower_lifted_right_set_up, hold_above_player_left, 7, $0E, $10

  org $735C
  patrol_let_go lobbing_thrower_let_go_set_up, lobbing_thrower_let_go, lobbing_thrower_animation
