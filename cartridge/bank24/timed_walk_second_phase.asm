; The timed form of states 0xA0-0xA4, its second phase: the player walks by
; itself 1 pixel a frame, stops at walls, turns only when the opposite
; direction is newly pressed and cannot jump (state 0xA2 on the ground, 0xA3 a
; fall from an edge). The countdown runs only on the ground; at 1 state 0xA4
; ends the form.

; Entries of state 0xA2: boxed in by walls (the countdown set to 0x012C), and
; the countdown at 0x012C or a landing. A held direction sets the facing, Right
; before Left.
  org $4AA9
enter_timed_walk_boxed_in:
  ld a, high($012C)
  ld (w_timed_state_countdown), a
  ld a, low($012C)
  ld (w_timed_state_countdown + 1), a
enter_timed_walk_second_phase:
  ld a, 2
  ld (w_player_a0_form_phase), a
  ld hl, w_player_form_class
  ld a, 4
  ld (hl+), a
  ld (hl+), a
  ld (hl), 2
  ld a, $A2
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld a, (h_kqv_flag)
  and a
  jr z, .attribute_chosen
  ld a, FORM_ATTR_COLOUR
.attribute_chosen:
  ld (w_player_attr), a
  ld a, (w_joy_held)
  and $30
  jp z, .facing_kept
  and $10
  ld a, 1
  jr nz, .facing_chosen
  xor a
.facing_chosen:
  ld (w_player_facing), a
.facing_kept:
  ld a, (w_player_facing)
  cp 1
  ld a, 6
  jr nz, .frame_chosen
  ld a, 8
.frame_chosen:
  ld (w_player_frame), a
  ret

; State 0xA2: walking on the ground; the state after the countdown's 1 is 0xA4.
  org $4CDE
timed_walk_second_state:
  call animate_slow_walk
  call count_down_timed_state
  ld a, (w_timed_state_countdown)
  and a
  jr nz, .walk
  ld a, (w_timed_state_countdown + 1)
  cp 1
  jp z, enter_timed_walk_end
.walk:
  call timed_walk_second_step
  ld hl, w_player_state
  ld a, (hl)
  cp $A2
  ret nz
  call probe_position_then_above
  and a
  jp z, enter_timed_walk_second_fall
  stand_at_query_y
  ret

; Entry of state 0xA3: a fall from the top of the arc; the table, frame and
; counters stay.
  org $4D28
enter_timed_walk_second_fall:
  ld a, $18
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  ld a, $A3
  ld (w_player_state), a
  ret

; One frame of the second phase's walk: a newly pressed direction opposite the
; facing the frame began with turns the player (one turn at most, so Left and
; Right pressed together turn away from that facing); then 1 pixel on unless a
; wall stands on the side faced.
timed_walk_second_step:
  ld a, (w_player_facing)
  cp 1
  jp nz, .facing_left
  ld a, (w_joy_pressed)
  and $20
  jp z, .step
  xor a
  ld (w_player_facing), a
  ld a, 6
  ld (w_player_frame), a
  jr .step
.facing_left:
  ld a, (w_joy_pressed)
  and $10
  jp z, .step
  ld a, 1
  ld (w_player_facing), a
  ld a, 8
  ld (w_player_frame), a
.step:
  call probe_facing_side
  and a
  ret nz
  ld b, 1
  ld a, (w_player_facing)
  cp 1
  jr nz, .left
  jp move_player_right
.left:
  jp move_player_left

; State 0xA3: the fall; a landing walks on in state 0xA2, a tile event meeting
; the falling player ends the form (the tile swap, then state 0x16).
timed_walk_second_air_state:
  call timed_walk_air_step
  ld a, (w_player_state)
  cp $A3
  ret nz
  call animate_slow_walk
  query_at_player
  ld a, (w_player_action_timer)
  cp $18
  jr nc, .falling
  call check_player_contact
  and a
  ret z
  ld a, (w_player_state)
  cp $A3
  ret nz
  jp enter_timed_walk_second_fall
.falling:
  call probe_position_then_above_2
  and a
  jp nz, .landed
  ld a, (w_player_state)
  cp $A3
  ret nz
  end_form_on_tile_event jp, .band
.band:
  band_change_down_and_return
.landed:
  stand_at_query_y
  band_change_both_ways jr, jr, .walk_on
.walk_on:
  ld a, (w_player_state)
  cp $A3
  ret nz
  jp enter_timed_walk_second_phase
