; The timed form of states 0xA0-0xA4, its first phase: the player walks by
; itself, turns round at walls and jumps with A (state 0xA0 on the ground, 0xA1
; in the air). The countdown runs only on the ground; at 0x012C, or at once when
; walls stand on both sides, the second phase begins.

; State 0xA0: walking on the ground.
  org $4A79
timed_walk_state:
  call animate_timed_walk
  call count_down_timed_state
  ld a, (w_timed_state_countdown)
  cp high($012C)
  jr nz, .walk
  ld a, (w_timed_state_countdown + 1)
  cp low($012C)
  jp z, enter_timed_walk_second_phase
.walk:
  call timed_walk_step
  ld a, (w_player_state)
  cp $A0
  ret nz
  call probe_position_then_above
  and a
  jp z, enter_timed_walk_fall
  stand_at_query_y
  ret

; Entries of state 0xA1: the fall from the top of the arc, and the jump.
  org $4B0D
enter_timed_walk_fall:
  ld a, $18
  ld (w_player_action_timer), a
enter_timed_walk_air:
  ld a, 1
  ld (w_player_action), a
  ld a, $A1
  ld (w_player_state), a
  set_anim_table $5CD1
  xor a
  ld (w_player_anim_counter), a
  set_frame_for_facing_zero $00, $02

enter_timed_walk_jump:
  ld a, 0
  ldh (h_sfx_request), a
  ld a, $01
  ldh (h_sfx_request + 1), a
  xor a
  ld (w_player_action_timer), a
  jr enter_timed_walk_air

; One frame of the walk: A jumps unless the head is blocked; a wall ahead turns
; the player round (no step that frame), and walls on both sides over ground
; begin the second phase at once.
timed_walk_step:
  ld a, (w_joy_pressed)
  and $01
  jr z, .walk
  call check_player_contact
  and a
  jr nz, .walk
  jr enter_timed_walk_jump
.walk:
  ld a, (w_player_facing)
  cp 1
  jr z, .facing_right
  call probe_facing_side
  and a
  jr z, .step_left
  ld a, 1
  ld (w_player_facing), a
  ld a, 2
  ld (w_player_frame), a
  call probe_position_then_above
  and a
  ret z
  call probe_facing_side
  and a
  jr z, .boxed_in_left_free
  jp enter_timed_walk_boxed_in
.boxed_in_left_free:
  ret
.step_left:
  call far_walking_step_left
  call move_player_left
  jr .hold_ramp
.facing_right:
  call probe_facing_side
  and a
  jr z, .step_right
  ld a, 0
  ld (w_player_facing), a
  ld (w_player_frame), a
  call probe_position_then_above
  and a
  ret z
  call probe_facing_side
  and a
  jr z, .boxed_in_right_free
  jp enter_timed_walk_boxed_in
.boxed_in_right_free:
  ret
.step_right:
  call far_walking_step_right
  call move_player_right
.hold_ramp:
  ld a, (w_player_state_counter)
  cp $14
  jr c, .ramp_held
  ld a, $10
  ld (w_player_state_counter), a
.ramp_held:
  ret

; State 0xA1: the jump and the fall. A landing walks on; a tile event meeting
; the falling player ends the form (the tile swap, then state 0x16).
timed_walk_air_state:
  call timed_walk_air_step
  ld a, (w_player_state)
  cp $A1
  ret nz
  call animate_timed_jump
  query_at_player
  ld a, (w_player_action_timer)
  cp $18
  jr nc, .falling
  call check_player_contact
  and a
  ret z
  ld a, (w_player_state)
  cp $A1
  ret nz
  jp enter_timed_walk_fall
.falling:
  call probe_position_then_above_2
  and a
  jr nz, .landed
  ld a, (w_player_state)
  cp $A1
  ret nz
  end_form_on_tile_event jr, .band
.band:
  band_change_down_and_return
.landed:
  ld a, (h_query_y)
  ld (w_player_y), a
  ldh a, (h_query_y + 1)
  ld (w_player_y + 1), a
  band_change_both_ways jp, jr, .walk_on
.walk_on:
  ld a, (w_player_state)
  cp $A1
  ret nz

; Entry of state 0xA0 (also the routine that the tile swap runs when the form
; begins).
enter_timed_walk:
  xor a
  clear_form_start
  ld a, (h_kqv_flag)
  and a
  jr z, .attribute_chosen
  ld a, FORM_ATTR_COLOUR
.attribute_chosen:
  ld (w_player_attr), a
  ld a, $A0
  ld (w_player_state), a
  set_anim_table $5CD1
  ld a, $E5
  ld (w_player_hitbox), a
  ld a, $FF
  ld (w_player_hitbox + 1), a
  ld a, $F7
  ld (w_player_hitbox + 2), a
  ld a, $09
  ld (w_player_hitbox + 3), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  set_frame_for_facing_other $00, $02

; The air step of states 0xA1 and 0xA3: one step of table 05:7AD9 (05:7B02
; with Up held), the step of the facing side, and a wall turns the player.
  org $4CB1
timed_walk_air_step:
  ld a, (w_joy_held)
  and $40
  jr z, .low_arc
  ld a, 3
  jr .step
.low_arc:
  ld a, 2
.step:
  call vertical_motion_step
  call walk_facing
  call probe_facing_side
  and a
  ret z
  ld a, (w_player_facing)
  xor 1
  ld (w_player_facing), a
  ret
