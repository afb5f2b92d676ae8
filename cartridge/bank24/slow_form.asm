; The slow form, states 0xBC-0xC3: it stands, walks left and right at the
; first four speeds of the air speed table (0, 1, 0, 1), turns, falls with a
; drift in its facing direction, lands, drops through one-way platforms, is
; stunned for 32 frames by a side contact (its entry is in bank 01) and wears
; off (entered by a block of bank 20) into the normal standing state.
; Every state shows a frame of the form's table 04:6293. A handler that has
; run something that may change the state tests it again first.

SLOW_ANIM_TABLE equ $6293

; A falling state STATE's step, then, the state still STATE, the player's
; position as the probes' point.
slow_fall_step_at_player macro state
  call slow_falling_step
  ld a, (w_player_state)
  cp state
  ret nz
  query_at_player ldh
  endm

; The end of a falling state STATE's frame after its landing probe, the
; state tested before the air's part and after the landing's, which runs on
; into the entry of the landing that follows.
slow_fall_outcome macro state
  ld a, (w_player_state)
  cp state
  ret nz
  fall_outcome jr
  ld a, (w_player_state)
  cp state
  ret nz
  endm

; Standing: a held direction walks, no ground falls, else the ground's Y.
  org $5572
slow_standing_state:
  call slow_standing_step
  ret

slow_standing_step:
  ld a, (w_joy_held)
  and PAD_LEFT | PAD_RIGHT
  jp nz, enter_slow_walking
  call probe_position_then_above
  and a
  jr z, enter_slow_fall
  stand_at_query_y
  ret

enter_slow_walking:
  request_sound_short $2F
  xor a
  ld (w_player_state_counter), a
  ld a, $BD
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_action_timer), a
  set_anim_table SLOW_ANIM_TABLE
  set_frame_for_facing_one $00, $03

  org $55C7
slow_walking_state:
  call animate_slow_walk_cycle
  call slow_walking_input
  ld a, (w_player_state)
  cp $BD
  ret nz
  call probe_position_then_above
  and a
  jp z, enter_slow_fall
  stand_at_query_y
  ret

enter_slow_fall:
  ld a, $18
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  ld a, $BF
  ld (w_player_state), a
  set_anim_table SLOW_ANIM_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ld (w_repeat_timer), a
  set_frame_for_facing_zero $00, $03

; Right is tested first. The held direction steps (the speed index kept in
; 0-3), the other one turns; nothing held stands.
slow_walking_input:
  ld a, (w_joy_held)
  bit 4, a
  jr nz, .right
  bit 5, a
  jr nz, .left
  jp enter_slow_standing
.right:
  ld a, (w_player_facing)
  cp 1
  jr nz, .turn_right
  call far_step_right
  ld a, (w_player_state_counter)
  cp 4
  ret c
  xor a
  ld (w_player_state_counter), a
  ret
.turn_right:
  ld a, 1
  ld (w_player_facing), a
  jp enter_slow_turn
.left:
  ld a, (w_player_facing)
  cp 0
  jp nz, .turn_left
  call far_step_left
  ld a, (w_player_state_counter)
  cp 4
  ret c
  xor a
  ld (w_player_state_counter), a
  ret
.turn_left:
  xor a
  ld (w_player_facing), a
  jr enter_slow_turn
  org $5665
enter_slow_turn:
  ld a, $BE
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  set_anim_table SLOW_ANIM_TABLE
  ld a, $06
  ld (w_player_frame), a
  ret

; The turn: frame 6 for 15 frames, then walking on.
slow_turn_state:
  return_until_state_calls $0F
  jp enter_slow_walking

; Falling: ground lands (sound 0x30); in the air the block at the last point
; the landing probe tested may end the form, and the view follows downward.
slow_falling_state:
  slow_fall_step_at_player $BF
  call probe_position_then_above_2
  and a
  jp nz, .landing
  slow_fall_outcome $BF
  org $5713
enter_slow_landing:
  request_sound_short $30
  xor a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld a, $C0
  ld (w_player_state), a
  set_anim_table SLOW_ANIM_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld a, (w_player_facing)
  cp 1
  ld a, $07
  jr z, .facing_one
  ld (w_player_frame), a
  ret
  org $5744
.facing_one:
  ld a, $0A
  ld (w_player_frame), a
  ret

; Down along the jump arc, a drift in the facing direction whatever is held.
slow_falling_step:
  ld a, 2
  call vertical_motion_step
  call walk_facing
  ld a, (w_player_state_counter)
  cp 4
  jr c, .kept
  ld a, 0
  ld (w_player_state_counter), a
.kept:
  ret

; The landing; at its step 1 a one-way platform below drops the player
; through it.
slow_landing_state:
  call animate_slow_landing
  ld a, (w_player_anim_counter)
  cp 1
  jr z, .platform_test
  cp 5
  ret c
  jr enter_slow_standing
.platform_test:
  xor a
  ld (w_query_platform), a
  call probe_position_then_above
  ld a, (w_query_platform)
  and a
  ret z
enter_slow_drop:
  ld a, $18
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  ld a, $C1
  ld (w_player_state), a
  set_anim_table SLOW_ANIM_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  set_frame_for_facing_zero $08, $0B

; The form's first state, also where its states stand again.
enter_slow_standing:
  ld a, $BC
  ld (w_player_state), a
  set_form_box_bottom_first
  set_anim_table SLOW_ANIM_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ldh a, (h_kqv_flag)
  and a
  ld a, 0
  jr z, .attribute_chosen
  ld a, FORM_ATTR_COLOUR
.attribute_chosen:
  ld (w_player_attr), a
  ld a, (w_player_facing)
  cp 1
  ld a, $00
  jr z, .facing_one
  ld (w_player_frame), a
  ret
  org $57F2
.facing_one:
  ld a, $03
  ld (w_player_frame), a
  ret

; Dropping through: the platform it came through is no ground; other ground
; lands silently at the landing's step 2.
slow_drop_state:
  slow_fall_step_at_player $C1
  xor a
  ld (w_query_platform), a
  call probe_position_then_above_2
  ld b, a
  ld a, (w_query_platform)
  and a
  jr nz, .in_the_air
  ld a, b
  and a
  jp nz, .landing
.in_the_air:
  slow_fall_outcome $C1
  org $5889
enter_slow_landing_at_step_2:
  xor a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld a, $C0
  ld (w_player_state), a
  set_anim_table SLOW_ANIM_TABLE
  xor a
  ld (w_player_anim_counter + 1), a
  ld a, 2
  ld (w_player_anim_counter), a
  set_frame_for_facing_zero $09, $0C

; Stunned for 32 frames.
slow_stunned_state:
  return_until_state_calls $20
  jp enter_slow_standing

; Wearing off: on every eighth frame a blink between two palettes, at the
; eighth the normal form's palette and the change-over to it.
slow_wearing_off_state:
  ld a, (w_frame_counter)
  and 7
  ret nz
  ld hl, w_player_state_counter
  inc (hl)
  ld a, (hl)
  cp 8
  jr nc, .worn_off
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour_blink
  ld a, (w_player_attr)
  xor $10
  ld (w_player_attr), a
  ret
.colour_blink:
  ld a, (w_player_attr)
  xor $04
  ld (w_player_attr), a
  ret
.worn_off:
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour_palette
  ld a, (w_player_attr)
  res 4, a
  jr .palette_set
.colour_palette:
  ld a, (w_player_attr)
  res 1, a
  set 2, a
.palette_set:
  ld (w_player_attr), a
  xor a
  ld (w_player_state_counter), a
  call reset_player_conditions
  end_form_to reset_player_to_standing
