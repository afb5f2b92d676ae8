; The player into the air: the set-ups of the jump (state 0x02), of the low
; jump with the low box (0x1F) and of the jump with an object (0x07); the arc
; step of those states with the early end of the rise and the steering; the
; bounce arc of the rebound states.

; The arc step: releasing A ends the rise in this frame (unless the jump came
; out of water); the arc by w_player_action and bit 7 of h_player_submode;
; then the steering.
  org $6751
step_jump_arc:
  ld a, (w_joy_held)
  bit 0, a                        ; A
  jp nz, .arc                     ; (jp: the arcs' loads stand at 6780, 678B, 6790)
  ld a, 0
  ld (w_jump_latch), a
  ld a, (w_player_action_timer)
  cp $18
  jp nc, .arc
  ld a, (w_water_jump)
  cp 0
  jp nz, .arc
  ld a, $18
  ld (w_player_action_timer), a
.arc:
  ld a, (w_player_action)
  cp 1
  jr z, .ordinary
  ldh a, (h_player_submode)
  bit 7, a
  jr nz, .lower
  ld hl, arc_3
  jr .step
.ordinary:
  ldh a, (h_player_submode)
  bit 7, a
  jr nz, .lowest
.lower:
  ld hl, arc_2
  jr .step
.lowest:
  ld hl, arc_1
.step:
  read_arc_step_into_b
  jr z, .down
  cpl
  inc a
  ld b, a
  call shift_player_up
  jr .advance
.down:
  xor a
  ld (w_water_jump), a
  call shift_player_down
; The index moves on, to $27 at the most (which a rise never comes near).
.advance:
  ld hl, w_player_action_timer
  inc (hl)
  ld a, (hl)
  cp $27
  jr c, .steer
  ld (hl), $27
; Right wins over Left.
.steer:
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  ret z
  bit 4, a
  jr z, steer_left

; A step right or left in the air, then the speed band: up to 2 pixels a frame
; while rising, 1 while falling.
steer_right:
  call step_right
  jr hold_air_speed
steer_left:
  call step_left
hold_air_speed:
  ld a, (w_player_action_timer)
  cp $18
  jp nc, .falling                 ; (long: the translated entries' places)
  ld a, (w_player_state_counter)
  cp $10
  ret c
  ld a, $0C
  ld (w_player_state_counter), a
  ret
.falling:
  ld a, (w_player_state_counter)
  cp 8
  ret c
  ld a, 4
  ld (w_player_state_counter), a
  ret

; The jump out of water, which releasing A does not cut short.
  org $6875
jump_out_of_water:
  ld a, 0
  ld (h_sfx_request), a
  ld a, SFX_WATER
  ld (h_sfx_request + 1), a
  xor a
  ld (w_player_action_timer), a
  inc a
  ld (w_jump_latch), a
  ld (w_water_jump), a
  jr enter_jump

  org $688D
start_jump:
  ld a, 0
  ld (h_sfx_request), a
  inc a                           ; SFX_JUMP
  ld (h_sfx_request + 1), a
  dec a
  ld (w_player_action_timer), a
  inc a
  ld (w_jump_latch), a

; State 0x02 from the arc index set: the high arc with Up held. On an object
; the first step is taken at once.
enter_jump:
  ld a, PLAYER_STATE_AIR
  ld (w_player_state), a
  set_anim_table ANIM_STAND
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_crouch), a
  ldh (h_player_submode), a
  ld (w_current_water), a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  set_player_box BOX_TOP_TALL
  choose_arc_by_up
  set_frame_by_facing 3, 7
  ld a, (w_on_object)
  and a
  ret z
  call air_state
  ret

; The low jump from its descent (a fall with the low box).
  org $6C13
start_low_fall:
  xor a
  ld (w_player_state_counter), a
  ld a, $18
  ld (w_player_action_timer), a
  jr enter_low_jump

  org $6C1E
start_low_jump:
  ld a, 0
  ldh (h_sfx_request), a
  ld a, SFX_JUMP
  ldh (h_sfx_request + 1), a
  xor a
  ld (w_player_action_timer), a

; State 0x1F: w_player_crouch and w_jump_latch stay as they are.
enter_low_jump:
  ld a, PLAYER_STATE_LOW_JUMP
  ld (w_player_state), a
  set_anim_table ANIM_STAND
  xor a
  ld (w_player_anim_counter), a
  ldh (h_player_submode), a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  set_player_box BOX_TOP_LOW
  ld a, 1
  ld (w_player_action), a
  set_frame_by_facing $0B, $0E
  ld a, (w_on_object)
  and a
  ret z
  call low_jump_state
  ret

; State 0x07, the jump with an object held: h_player_submode stays.
  org $6C79
start_object_jump:
  xor a
  ld (w_player_action_timer), a
  ld a, PLAYER_STATE_OBJECT_HOLD
  ld (w_player_state), a
  set_player_box BOX_TOP_TALL
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_JUMP
  ld (h_sfx_request + 1), a
  set_anim_table ANIM_OBJECT_HOLD
  xor a
  ld (w_player_crouch), a
  ld (w_player_anim_counter), a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  choose_arc_by_up
  nop                             ; spacer: what follows at its address
  jr @ + 2                        ; spacer: what follows at its address
  set_frame_by_facing $14, $17
  ld a, (w_on_object)
  and a
  ret z
  call object_in_air_state
  ret

; The bounce arc of the rebound states: from index $1C a held direction ends
; it in a fall, after a pixel against that direction; before that the player
; drifts a pixel a frame the way he faces (back again at a wall) and rises or
; falls along the ordinary arc, w_water_jump left alone.
  org $6EC5
step_bounce_arc:
  ld a, (w_player_action_timer)
  cp $1C
  jr c, .drift
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  jr z, .drift
  bit 4, a                        ; Right
  jr z, .left_held
  call probe_left_side
  and a
  jr nz, .fall
  ld b, 1
  call shift_player_left
  jr .fall
.left_held:
  call probe_right_side
  and a
  jr nz, .fall
  ld b, 1
  call shift_player_right
.fall:
  xor a
  ld (w_current_water), a
  ld (w_current_entry_off), a
  ld (w_player_state_counter), a
  jp start_fall
.drift:
  ld a, (w_player_facing)
  cp 1
  jr nz, .drift_left
  ld b, 1
  call shift_player_right
  call probe_right_side
  and a
  jr z, .step
  ld b, 1
  call shift_player_left
  jr .step
.drift_left:
  ld b, 1
  call shift_player_left
  call probe_left_side
  and a
  jr z, .step
  ld b, 1
  call shift_player_right
; The step of arc 2 (as step_along_arc_at) with the fall first and D and E set
; by a wider load, which keeps the instructions where the translated entries
; expect them.
.step:
  ld hl, arc_2
  read_arc_step_wide
  jr nz, .up
  ld b, a
  fall_by_arc_step
  ret c
  ld (hl), $27
  ret
.up:
  rise_by_arc_step
  ret
