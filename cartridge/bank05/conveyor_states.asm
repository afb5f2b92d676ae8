; The conveyor ground (w_ground_drift 1 carries the player right, 2 left):
; standing (state 0x3C), walking (0x3D), turning (0x3E), crouching (0x3F),
; crawling (0x40) and dashing (0x41) on it. Each state runs the drift 7A36
; once a frame, which probes the ground and moves the player; no drift hands
; over to the ordinary state, no ground starts a fall.

; Standing: Up enters an exit the body probe finds with any flag.
  org $5E70
conveyor_state:
  call animate_standing
  call conveyor_stand_by_buttons
  ld a, (w_player_state)
  cp PLAYER_STATE_CONVEYOR
  ret nz
  ld a, (w_joy_pressed)
  bit 6, a                        ; Up
  ret z
  call probe_four_pixels_above_player
  and a
  ret z
  jp enter_exit

; The handlers of states 0x3D and 0x3E.
  org $5E8B
conveyor_walk_state:
  call animate_walking
  call conveyor_walk_by_buttons
  ret
  org $5E92
conveyor_turn_state:
  call conveyor_turn_by_buttons
  ret

  org $5E96
conveyor_crouch_state:
  call conveyor_crouch_by_buttons
  ld a, (w_player_state)
  cp PLAYER_STATE_CONVEYOR_CROUCH
  ret nz
  call probe_position_then_above  ; ground under the feet
  and a
  ret nz
  jp start_fall

; The handlers of states 0x40 and 0x41.
  org $5EA7
conveyor_crawl_state:
  call animate_crawling
  call conveyor_crawl_by_buttons
  ret
  org $5EAE
conveyor_dash_state:
  call animate_dash
  call conveyor_dash_by_buttons
  ret

; Standing, the first test that holds decides: Down crouches, a direction
; walks, A jumps, B dashes; then the drift.
  org $5EB5
conveyor_stand_by_buttons:
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jr nz, start_conveyor_crouch
  and PAD_RIGHT | PAD_LEFT
  jr nz, start_conveyor_walk
  jump_by_a
  bit 1, a                        ; B
  jp nz, start_conveyor_dash
  call carry_underfoot
  ld a, (w_player_crouch)
  and a
  jr nz, start_conveyor_crouch
  ld a, (w_ground_drift)
  and a
  jp z, reset_player_to_standing
  call probe_position_then_above  ; ground under the feet
  and a
  ret nz
  jp start_fall

; State 0x3F.
  org $5EF3
start_conveyor_crouch:
  set_player_box BOX_TOP_LOW
  ld a, PLAYER_STATE_CONVEYOR_CROUCH
  ld (w_player_state), a
  ld a, 1
  ld (w_player_crouch), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ldh (h_player_submode), a
  set_anim_table ANIM_STAND
  frame_by_facing $0B, $0E, cp 1  ; (its lengths keep the translated entries' places)

; State 0x3D.
  org $5F3A
start_conveyor_walk:
  xor a
  ld (w_player_state_counter), a
  ld a, PLAYER_STATE_CONVEYOR_WALK
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_fall_attack), a
  ld (w_current_water), a
  set_player_box BOX_TOP_TALL
  set_anim_table ANIM_STAND
  nop                             ; spacer: what follows at its address
  set_frame_by_facing 3, 7
  jr @ + 2                        ; spacer: what follows at its address
  ret

; Walking: A jumps, B dashes, Down crawls; the drift; a direction against the
; facing turns, none stands.
  org $5F86
conveyor_walk_by_buttons:
  ld a, (w_joy_pressed)
  bit 0, a                        ; A
  jp nz, start_jump
  bit 1, a                        ; B
  jp nz, start_conveyor_dash
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jp nz, start_conveyor_crawl
  call carry_underfoot
  ld a, (w_player_crouch)
  and a
  jp nz, start_conveyor_crawl
  ld a, (w_ground_drift)
  and a
  jp z, start_walking_from_rest
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  jr z, start_conveyor
  call probe_position_then_above  ; ground under the feet
  and a
  jp z, start_fall
  ld a, (w_player_facing)
  and a
  jp z, .facing_left
  ld a, (w_joy_held)
  bit 5, a                        ; Left
  jr nz, start_conveyor_turn
  ret
.facing_left:
  ld a, (w_joy_held)
  bit 4, a                        ; Right
  jr nz, start_conveyor_turn
  ret

; State 0x3E: frame 1 for either turn.
  org $5FD1
start_conveyor_turn:
  ld a, PLAYER_STATE_CONVEYOR_TURN
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  set_anim_table ANIM_STAND
  ld a, 1
  ld (w_player_frame), a
  ret

; State 0x3C.
  org $5FED
start_conveyor:
  ld a, PLAYER_STATE_CONVEYOR
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ld (w_player_action), a
  ld (w_player_action_timer), a
  ld (w_player_crouch), a
  set_player_box BOX_TOP_TALL
  set_anim_table ANIM_STAND
  end_with_frame_by_facing 0, 2

; State 0x41: $30 frames of dash.
  org $6036
start_conveyor_dash:
  ld a, $30
  ld (w_dash_timer), a
  request_sound_effect SFX_DASH
  xor a
  ld (w_step_sound_timer), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_player_crouch), a
  ld a, PLAYER_STATE_CONVEYOR_DASH
  ld (w_player_state), a
  set_player_box BOX_TOP_TALL
  xor a
  ld (w_player_anim_counter), a
  set_anim_table ANIM_POSES
  end_with_frame_by_facing 0, 4

; Turning: 7 frames, then the facing inverted and walking, whatever the d-pad
; holds.
  org $608A
conveyor_turn_by_buttons:
  jump_by_a
  bit 1, a                        ; B
  jr nz, start_conveyor_dash
  call carry_underfoot
  ld a, (w_ground_drift)
  and a
  jp z, start_walking_from_rest
  call probe_position_then_above  ; ground under the feet
  and a
  jp z, start_fall
  ld hl, w_player_anim_counter + 1
  inc (hl)
  ld a, (hl)
  cp 7
  ret nz
  ld hl, w_player_facing
  ld a, (hl)
  nop                             ; spacer: what follows at its address
  xor 1
  ld (hl), a
  jp start_conveyor_walk

; State 0x40.
  org $60C8
start_conveyor_crawl:
  set_player_box BOX_TOP_LOW
  ld a, PLAYER_STATE_CONVEYOR_CRAWL
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_current_water), a
  ldh (h_player_submode), a
  ld a, 1
  ld (w_player_crouch), a
  set_anim_table ANIM_STAND
  frame_by_facing $0B, $0E, cp 1  ; (its lengths keep the translated entries' places)

; The crouched jump, when the head is free.
  org $610C
conveyor_crouch_jump:
  call check_player_contact       ; the ceiling, with the low box
  and a
  ret nz
  jp start_low_jump

; The dash, when the space above the box is free.
  org $6114
conveyor_crouch_dash:
  call probe_side_by_x
  and a
  ret nz
  jp start_conveyor_dash

; Crouching: a direction crawls.
  org $611C
conveyor_crouch_by_buttons:
  crouched_on_conveyor_buttons
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  jr nz, start_conveyor_crawl
  crouched_on_conveyor_drift

; Crawling: no direction crouches.
  org $6158
conveyor_crawl_by_buttons:
  crouched_on_conveyor_buttons
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  jp z, start_conveyor_crouch
  crouched_on_conveyor_drift

; Dashing: a direction against the facing walks; A jumps, Down slides; the
; dash motion of the drift (a wall rebounds); $30 frames, then he stands.
; A zero gap and a long jump over the return keep the instructions where the
; translated entries and the call at 61B8 lie.
  org $6195
conveyor_dash_by_buttons:
  ld a, (w_player_facing)
  and a
  ld a, (w_joy_held)
  jr z, .against
  rrca                            ; Left where Right is
.against:
  bit 4, a
  jr z, .buttons
  xor a
  ld (w_dash_timer), a
  jp start_conveyor_walk
  db 0
.buttons:
  ld a, (w_joy_pressed)
  bit 0, a                        ; A
  jp nz, start_dash_jump
  bit 7, a                        ; Down
  jp nz, start_slide
  call carry_underfoot
  ld a, (w_player_state)
  cp PLAYER_STATE_CONVEYOR_DASH
  ret nz
  ld a, (w_ground_drift)
  and a
  jp z, start_dash_state
  call probe_position_then_above  ; ground under the feet
  and a
  jp z, start_dash_fall
  ld hl, w_dash_timer
  dec (hl)
  jp z, .over
  ret
.over:
  jp start_conveyor
