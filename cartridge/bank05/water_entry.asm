; State 0x16, the player has entered the water (from 00:2A44 and 00:2A2B): the
; low box, bottom first, the swim poses and the action variables cleared, the
; second animation byte left as it is. Its translation of its own begins at
; 427D, inside the band's store before it.
  org $4280
enter_water_state:
  ld a, PLAYER_STATE_WATER_ENTRY
  ld (w_player_state), a
  set_player_box_bottom_first BOX_TOP_LOW
  set_anim_table ANIM_POSES
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_player_down_held), a
  ld (w_player_forward_timer), a
  ld (w_player_slope_mode), a
  ld (w_swim_dash_count), a       ; 42B6
  ld (w_player_crouching), a
  ld (w_player_reset_stand), a    ; 42BC
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour                  ; the operand at 42C3, where 42F3's stream lands
  ld (w_player_attr), a
  jp .frame
.colour:
  ld a, PLAYER_ATTR_COLOUR
  ld (w_player_attr), a           ; 42CC
.frame:
  end_with_frame_by_facing $14, $17
