; The timed form of states 0x90-0x95, its start: the entry that state 0x98
; reaches through w_player_next_routine, state 0x90 (the 160-frame change of
; form, sinking onto ground below), the entry of state 0x91 and state 0x91
; (standing in the form until A or a direction). The form's clock runs only in
; states 0x92 and 0x95.

; Entry of state 0x90, run at the end of the tile swap.
  org $465A
enter_form_change:
  xor a
  ld (h_sfx_request), a
  ld a, $27
  ld (h_sfx_request + 1), a
  ld a, 0
  clear_form_start
  ld a, (h_kqv_flag)
  and a
  jp z, .attribute_chosen
  ld a, FORM_ATTR_COLOUR
.attribute_chosen:
  ld (w_player_attr), a
  ld a, $90
  ld (w_player_state), a
  ld hl, $59DC
  ld a, h
  ld (w_player_anim_table), a
  ld a, l
  ld (w_player_anim_table + 1), a
  set_form_box_top_first
  ld a, 0
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  set_frame_for_facing_one $11, $14

; State 0x90: the change of form, 160 frames; a player in the air sinks 2
; pixels a frame until the landing probe finds ground.
  org $46BF
form_change_state:
  call probe_position_then_above
  and a
  jr nz, .on_ground
  ld a, 1
  ld (w_player_action), a
  ld b, 2
  call move_player_down
  call probe_position_then_above_2
  and a
  jr z, .on_ground
  stand_at_query_y
  xor a
  ld (w_player_action), a
.on_ground:
  ld a, (w_level_kind)
  cp $10
  jp nc, .animate
  call player_band
  ld a, (w_view_band)
  cp c
  jr c, .animate
  jr z, .animate
  call start_band_change_down
.animate:
  call animate_form_change
  ld a, (w_player_anim_counter)
  cp $0A
  ret c
; The change is done: the form's song, the wide box, out of the walls.
  ld a, $01
  ld (w_music_request), a
  ld a, $21
  ld (w_music_request + 1), a
  ld a, $F5
  ld (w_player_hitbox + 2), a
  ld a, $0B
  ld (w_player_hitbox + 3), a
  call probe_left_side
  and a
  jr z, .left_free
  ld b, 2
  call move_player_right
.left_free:
  call probe_right_side
  and a
  jr z, enter_form_standing
  ld b, 2
  call move_player_left

; Entry of state 0x91.
enter_form_standing:
  ld a, $91
  ld (w_player_state), a
  set_anim_table $59DC
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  set_frame_for_facing_other $00, $04

; State 0x91: standing in the form. A ground that ends starts the fall; the
; player is not snapped to the ground here.
form_standing_state:
  call form_standing_input
  ld a, (w_player_state)
  cp $91
  ret nz
  call probe_position_then_above
  and a
  ret nz
  jp enter_form_fall

; A newly pressed jumps (and wins over a direction); a direction held walks.
form_standing_input:
  ld a, (w_joy_pressed)
  and $01
  jp nz, start_arc_jump
  ld a, (w_joy_held)
  and $30
  jr nz, enter_form_walk
  ret
