; The dash (state 0x03): B starts it for $30 frames; after a wind-up of 6
; frames the player runs the way he faces at the walking steps $10-$13 (2, 2,
; 3, 3 pixels). The dash routine reads the buttons (the opposite direction
; walks, A jumps into the dash in the air, Down slides); the handler checks the
; wall ahead and the floor, moves him and counts the dash down. Three set-ups
; of the dash in the air (state 0x0D) follow the handler.

  org $4449
dash_state:
  call animate_dash
  call dash_by_buttons
  ld a, (w_player_state)
  cp PLAYER_STATE_DASH
  ret nz
  call probe_facing_side          ; the answer in A and B
  ld a, (w_player_state)
  cp PLAYER_STATE_DASH
  ret nz
  ld a, b
  and $0F
  jp nz, turn_player              ; a wall ahead: the rebound
  call probe_position_then_above  ; the floor
  and a
  jr z, start_dash_fall
  ld a, (w_player_state)
  cp PLAYER_STATE_DASH
  ret nz
; No move while the wind-up runs ($30 down to $2B).
  ld a, (w_dash_timer)
  cp $2B
  jr nc, .moved
  ld a, (w_player_facing)
  and a
  jr nz, .right
  call walking_step_left
  call shift_player_left
  hold_speed_index $14, $10
  jr .moved
.right:
  call walking_step_right
  call shift_player_right
  hold_speed_index $14, $10
; The floor's Y at the new position (his own where there is none); an exit
; before the countdown.
.moved:
  call probe_position_then_above
  snap_to_ground ldh, ldh
  ld a, (w_player_state)
  cp PLAYER_STATE_DASH
  ret nz
  call probe_four_pixels_above_player
  bit 7, a
  jp nz, enter_exit
  ld hl, w_dash_timer
  jr @ + 2                        ; spacer: what follows at its address
  dec (hl)
  ret nz
  jr @ + 2                        ; spacer: what follows at its address
  xor a
  ld (w_dash_timer), a
  restore_player_attr ld
  nop                             ; spacer: what follows at its address
  jp reset_player_to_standing

; The dash runs off an edge: the air dash from the arc's descent.
  org $44DE
start_dash_fall:
  ld a, $18
  ld (w_player_action_timer), a
  jr enter_air_dash

; A during the dash: the dash jump from the arc's start.
  org $44E5
start_dash_jump:
  ld a, 0
  ldh (h_sfx_request), a          ; short form: what follows at its address
  ld a, SFX_DASH
  ldh (h_sfx_request + 1), a
  xor a
  ld (w_player_action_timer), a
  ld (w_step_sound_timer), a
  inc a
  ld (w_jump_latch), a

; State 0x0D: the dash timer, the box and the sprite attribute stay. On an
; object its handler runs at once.
  org $44F9
enter_air_dash:
  ld a, PLAYER_STATE_AIR_DASH
  ld (w_player_state), a
  set_anim_table ANIM_POSES
  xor a
  ld (w_player_anim_counter), a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  ld a, 2
  ld (w_player_action), a
  nop                             ; spacer: what follows at its address
  set_frame_by_facing 8, $0C
  ld a, (w_on_object)
  and a
  ret z
  call air_dash_state
  ret

; The dash routine of state 0x03: nothing in a water current at the body; the
; opposite direction held walks, A newly pressed jumps, Down newly pressed
; slides. The body's point 4 pixels above the feet is set X first, read
; backwards through HL, which keeps the instructions where the translated
; entries expect them.
  org $66A2
dash_by_buttons:
  ld hl, w_player_x + 1
  ld a, (hl-)
  ldh (h_query_x + 1), a
  ld a, (hl-)
  ldh (h_query_x), a
  ld a, (hl-)
  sub 4
  ld b, a
  ld a, (hl)
  sbc 0
  ldh (h_query_y), a
  ld a, b
  ldh (h_query_y + 1), a
  call probe_into_game_ram
  ld a, (w_current_dir)
  and a
  ret nz
  ld a, (w_player_facing)
  and a
  jr nz, .facing_right
  ld a, (w_joy_held)
  bit 4, a                        ; Right
  jr nz, .end
  jr .buttons
.facing_right:
  ld a, (w_joy_held)
  bit 5, a                        ; Left
  jp nz, .end
.buttons:
  ld a, (w_joy_pressed)
  bit 0, a                        ; A
  jp nz, start_dash_jump
  bit 7, a                        ; Down
  jr nz, start_slide
  ret
; The attribute by the model; B set first, a long jump before and a compare
; with 0 keep the instructions where the translated entries expect them.
.end:
  ld b, 0
  xor a
  ld (w_dash_timer), a
  ld a, (h_kqv_flag)
  cp 0
  jr z, .attr
  ld b, PLAYER_ATTR_COLOUR
.attr:
  ld a, b
  ld (w_player_attr), a
  jp start_walking_from_rest

; The slide (state 0x20) with the low box, the dash's sprite attribute kept;
; on a slope the roll instead.
  org $66F9
start_slide:
  ld a, (w_slope_kind_prev)
  and a
  jp nz, start_roll
  xor a
  ld (w_dash_timer), a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  ldh (h_sfx_request), a
  ld a, SFX_SLIDE
  ldh (h_sfx_request + 1), a
  ld a, PLAYER_STATE_SLIDE
  ld (w_player_state), a
  xor a
  jr @ + 2                        ; spacer: what follows at its address
  nop                             ; spacer: what follows at its address
  ld (w_player_anim_counter), a
  inc a
  ld (w_player_crouch), a
  set_player_box BOX_TOP_LOW
  set_anim_table ANIM_STAND
  nop                             ; spacer: what follows at its address
  end_with_frame_by_facing $0B, $0E

; The dash routine of state 0x0D: nothing in a water current at the body;
; otherwise the timer counts down to 1 and stays there, the opposite direction
; newly pressed ends the dash in a fall, and else the player rises or falls
; along the high arc (no early end by A, no steering).
  org $67ED
air_dash_by_buttons:
  probe_point_above_feet
  ld a, (w_current_dir)
  and a
  ret nz
  ld hl, w_dash_timer
  ld a, (hl)
  cp 1
  jr z, .timed
  dec (hl)
.timed:
  ld a, (w_player_facing)
  cp 1
  jr nz, .facing_left
  ld a, (w_joy_pressed)
  bit 5, a                        ; Left
  jr nz, .end
  jr .arc
.facing_left:
  ld a, (w_joy_pressed)
  bit 4, a                        ; Right
  jr z, .arc
.end:
  xor a
  ld (w_dash_timer), a
  restore_player_attr ld
  jp start_fall
; The step of arc 3, D and E set by a wider load and a long jump: the extra
; bytes keep the instructions where the translated entries expect them.
.arc:
  step_along_arc_at arc_3, read_arc_step_wide, jp

; The dash from B: $30 frames, sound 8, the repeating dash sound from its
; start.
  org $68FC
; The flag's short load and the clear through ld keep the instructions where
; the translated entries expect them.
start_dash:
  ld a, $30
  ld (w_dash_timer), a
  restore_player_attr ldh
  ld a, 0
  ld (h_sfx_request), a
  ld a, SFX_DASH
  ld (h_sfx_request + 1), a
  ld a, 0
  ld (w_step_sound_timer), a

; State 0x03 without a new timer: the standing box and the dash frames.
  org $691D
start_dash_state:
  xor a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_player_crouch), a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  ld a, PLAYER_STATE_DASH
  ld (w_player_state), a
  set_player_box BOX_TOP_TALL
  xor a
  ld (w_player_anim_counter), a
  set_anim_table ANIM_POSES
  end_with_frame_by_facing 0, 4
