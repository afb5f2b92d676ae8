; The pacing form on the ground: state 0xB0 walks by itself in the facing
; direction, a cycle of 120 frames that starts fast, slows and ends standing;
; a wall turns it around. At the end of a cycle the facing direction held walks
; on (state 0xB1), else the player pauses five frames (state 0xB2) and turns.
; B starts the release (state 0xB4), A jumps, ground gone falls (state 0xB3).
; The steps act on the probes' answers without reading the state again.

  org $5117
pacing_walk_state:
  call animate_pacing
  ld a, (w_player_state)
  cp PACING_WALK
  ret nz
  call pacing_ground_step
  ret

; States 0xB0 and 0xB1 on the ground, in this order: ground gone, B, A, the end
; of a cycle, else the walk step.
pacing_ground_step:
  call probe_position_then_above
  and a
  jp z, pacing_fall
  stand_at_query_y
  ld a, (w_joy_pressed)
  bit 1, a
  jp nz, enter_pacing_release
  bit 0, a
  jp nz, pacing_jump
  ld a, (w_player_anim_counter)
  and a
  jp nz, pacing_walk_step
  ld a, (w_player_anim_counter + 1)
  and a
  jp nz, pacing_walk_step
  ld a, (w_player_facing)
  cp 1
  jr nz, .facing_left
  ld a, (w_joy_held)
  bit 4, a
  jp nz, enter_pacing_walk_on
  jr enter_pacing_pause
.facing_left:
  ld a, (w_joy_held)
  bit 5, a
  jp nz, enter_pacing_walk_on
enter_pacing_pause:
  ld a, PACING_PAUSE
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  set_anim_table PACING_FRAME_TABLE
  ld a, 3
  ld (w_player_frame), a
  ret

; One pixel a frame in steps 0-8, every second frame in steps 9-11, none in
; steps 12-14; a wall where the player is to move turns him.
  org $5208
pacing_walk_step:
  ld a, (w_player_anim_counter)
  cp 12
  ret nc
  cp 9
  jp c, .move
  ld a, (w_player_state_counter)
  inc a
  ld (w_player_state_counter), a
  cp 2
  ret c
  xor a
  ld (w_player_state_counter), a
.move:
  ld a, (w_player_facing)
  cp 1
  jp z, .right
  call probe_left_side
  and a
  jr nz, turn_pacing_around
  ld b, 1
  call move_player_left
  ret
.right:
  call probe_right_side
  and a
  jr nz, turn_pacing_around
  ld b, 1
  call move_player_right
  ret

turn_pacing_around:
  ld a, (w_player_facing)
  xor 1
  ld (w_player_facing), a
; The entry of state 0xB0: the form's box and attribute, the cycle from its
; start.
enter_pacing_walk:
  ld a, PACING_WALK
  ld (w_player_state), a
  set_player_box BOX_TOP_TALL
  set_anim_table PACING_FRAME_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  store_form_attribute
  set_frame_for_facing_zero 0, 4

pacing_walk_on_state:
  call repeat_pacing_sound
  call animate_pacing
  ld a, (w_player_state)
  cp PACING_WALK_ON
  ret nz
  call pacing_ground_step
  ret

; Five frames, then the turn; the facing direction held walks on at once.
pacing_pause_state:
  call pacing_direction_test
  ld a, (w_player_state)
  cp PACING_PAUSE
  ret nz
  ld a, (w_player_anim_counter + 1)
  inc a
  ld (w_player_anim_counter + 1), a
  cp 5
  ret c
  ld a, (w_player_facing)
  xor 1
  ld (w_player_facing), a
  jp enter_pacing_walk

; The button of the facing direction held enters state 0xB1.
pacing_direction_test:
  ld a, (w_player_facing)
  cp 1
  jp z, .facing_right
  ld a, (w_joy_held)
  bit 5, a
  ret z
  jp enter_pacing_walk_on
.facing_right:
  ld a, (w_joy_held)
  bit 4, a
  ret z
enter_pacing_walk_on:
  xor a
  ld (w_player_state_counter), a
  request_sound $24
  ld a, PACING_WALK_ON
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_action_timer), a
  ld (w_repeat_timer), a
  set_anim_table PACING_FRAME_TABLE
  set_frame_for_facing_zero 0, 4
