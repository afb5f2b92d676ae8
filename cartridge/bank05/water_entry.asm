; PLACEHOLDER of its own translation: state 0x16, the player has entered the
; water (from 00:2A44 and 00:2A2B), with the low box and the swim poses.

  org $4280
enter_water_state:
  ld a, PLAYER_STATE_WATER_ENTRY
  ld (w_player_state), a
  set_player_box BOX_TOP_LOW
  set_anim_table ANIM_POSES
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_fall_attack), a
  ld (w_dash_timer), a
  ld (w_roll_phase), a
  ld (w_swim_dash_count), a
  ld (w_player_crouch), a
  ld (w_ignore_held), a
  ldh a, (h_kqv_flag)
  add a                           ; 0 or PLAYER_ATTR_COLOUR
  ld (w_player_attr), a
  set_frame_by_facing $14, $17
  ret
