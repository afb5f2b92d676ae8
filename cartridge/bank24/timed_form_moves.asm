; The timed form of states 0x90-0x95, its moves: 0x92 walks, 0x93 turns round,
; 0x94 jumps and falls, 0x95 lands and shakes the screen. States 0x92 and 0x95
; run the form's clock and end the form once w_alt_tileset_active is 0.

; The form is over: the tile swap, then the reset to standing.
end_timed_form macro
  store_high_first w_player_next_routine, reset_player_to_standing
  ld a, $10
  ld (w_flash_counter), a
  jp start_player_transition
  endm

; The walking ramp's position back to 4 once it has reached 8.
hold_ramp_low macro
  ld a, (w_player_state_counter)
  cp 8
  jr c, .ramp_held
  ld a, 4
  ld (w_player_state_counter), a
.ramp_held:
  endm

; The same, and the player no longer crouching.
hold_ramp_and_rise macro
  hold_ramp_low
  xor a
  ld (w_player_crouching), a
  ret
  endm

; Entry of state 0x92.
enter_form_walk:
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_state_counter), a
  ld (w_player_action_timer), a
  ld a, $92
  ld (w_player_state), a
  set_anim_table $59DC
  ld hl, w_player_facing
  ld a, (hl)
  pick_frame_for_facing_zero $00, $04

; State 0x92: walking; the ground's Y is followed.
  org $47A8
form_walk_state:
  call count_down_timed_state
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .in_form
  end_timed_form
.in_form:
  call animate_form_walk
  call form_walk_input
  ld a, (w_player_state)
  cp $92
  ret nz
  call probe_position_then_above
  and a
  jr z, enter_form_fall
  ld hl, h_query_y
  ld a, (hl+)
  ld (w_player_y), a
  ld a, (hl)
  ld (w_player_y + 1), a
  ret

; Entry of state 0x94 falling, from the top of the arc (also the far entry
; 00:0FE8).
enter_form_fall:
  ld a, $94
  ld (w_player_state), a
  set_anim_table $59DC
  xor a
  ld (w_player_anim_counter), a
  ld a, $18
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  ld (w_player_down_held), a
  set_frame_for_facing_zero $00, $04

; The input of state 0x92: A jumps; Right is tested before Left; a held
; direction against the facing turns round first; none stands.
form_walk_input:
  ld a, (w_joy_pressed)
  and $01
  jp nz, start_arc_jump
  ld a, (w_joy_held)
  bit 4, a
  jr z, form_walk_not_right
  ld a, (w_player_facing)
  cp 1
  jr z, .walk_right
  ld a, 1
  ld (w_player_facing), a
  jr enter_form_turn
.walk_right:
  call far_step_right
  hold_ramp_and_rise
form_face_left:
  ld a, 0
  ld (w_player_facing), a

; Entry of state 0x93; the caller has set the new facing.
enter_form_turn:
  ld a, $93
  ld (w_player_state), a
  set_anim_table $59DC
  xor a
  ld (w_player_anim_counter), a
  ld a, $10
  ld (w_player_frame), a
  ret

form_walk_left:
  ld a, (w_player_facing)
  and a
  jp nz, form_face_left
  call far_step_left
  hold_ramp_and_rise
form_walk_not_right:
  bit 5, a
  jr nz, form_walk_left
  jp enter_form_standing

; State 0x93: turning round for 13 frames; A jumps.
form_turn_state:
  ld a, (w_joy_pressed)
  and $01
  jp nz, start_arc_jump
  ld hl, w_player_anim_counter
  inc (hl)
  ld a, (hl)
  cp $0D
  ret c
  jp enter_form_walk

; State 0x94: the jump along arc 1 (arc 2 with Up held) and the fall; a landing
; shakes the screen and sounds unless a band scroll began.
form_arc_state:
  call form_arc_control
  ld a, (w_player_state)
  cp $94
  ret nz
  call animate_form_arc
  query_at_player
  ld a, (w_player_action_timer)
  cp $18
  jp nc, .falling
  call check_player_contact
  and a
  ret z
  ld a, (w_player_state)
  cp $94
  jp z, enter_form_fall
  ret
.falling:
  call probe_position_then_above_2
  and a
  jr nz, .landed
  band_change_down_and_return
.landed:
  ldh a, (h_query_y)
  ld (w_player_y), a
  ld a, (h_query_y + 1)
  ld (w_player_y + 1), a
  band_change_both_ways jp, jp, .shake
.shake:
  ld a, (w_effect_timer)
  and a
  jr nz, .shaking
  ld a, $20
  ld (w_effect_timer), a
  ld a, 1
  ld (w_shake_by_player), a
.shaking:
  ld a, (w_view_scroll_dir)
  and a
  jr nz, enter_form_landing
  request_sound $29

; Entry of state 0x95.
enter_form_landing:
  ld a, $95
  ld (w_player_state), a
  set_anim_table $59DC
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_down_held), a
  set_frame_for_facing_zero $08, $0B

; The arc step of state 0x94: arc 1, or 2 with Up held, chosen each frame, and
; the walk by the d-pad; the fall flag set when the arc passes its top.
form_arc_control:
  ld a, (w_joy_held)
  and $40
  jr z, .arc_1
  ld a, 2
  jr .step
.arc_1:
  ld a, 1
.step:
  call vertical_motion_step
  call walk_by_dpad
  hold_ramp_low
  ld a, (w_player_action_timer)
  cp $18
  ret nz
  ld a, 1
  ld (w_player_down_held), a
  ret

; State 0x95: the landing, until the shake ends.
form_landing_state:
  call count_down_timed_state
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .in_form
  end_timed_form
.in_form:
  call animate_form_landing
  ld a, (w_effect_timer)
  and a
  ret nz
  xor a
  ld (w_player_down_held), a
  jp enter_form_standing
