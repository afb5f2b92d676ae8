; The buttons of the plain ground states: the standing routine of state 0x00,
; the walking routine of state 0x01, the walk set-up, the turn into state 0x0B
; and the two walking steps, which hold the walking speed at 2 pixels a frame.

; Standing: a held direction walks, unless A jumps; otherwise as walking. Its
; first instruction jumps to the next.
  org $6966
stand_by_buttons:
  jr .buttons
.buttons:
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  jr z, walk_by_buttons
  jump_by_a

; Walking from rest, then state 0x01: the box, w_player_action and
; w_player_crouch stay as they are.
start_walking_from_rest:
  xor a
  ld (w_player_state_counter), a
start_walking:
  ld a, PLAYER_STATE_WALKING
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_action_timer), a
  ld (w_fall_attack), a
  ld (w_current_water), a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  set_anim_table ANIM_STAND
  set_frame_by_facing 3, 7
  ret

; Walking: the first test that holds decides: a jump (A held since no jump, or
; newly pressed), a dash (B), the crouch (Down), a step right (Right wins over
; Left) or left; with none the walk ends in the standing reset.
  org $69BD
walk_by_buttons:
  jump_by_a
  bit 1, a                        ; B
  jp nz, start_dash
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jp nz, start_crouch
  bit 4, a                        ; Right
  jp nz, walk_right
  bit 5, a                        ; Left
  jp nz, walk_left
  ld a, (w_player_state)
  and a
  ret z
  jp reset_player_to_standing

; A step right, or the turn when the player faces left.
walk_right:
  ld a, (w_player_facing)
  cp 1
  jr nz, .turn
  call step_right
  hold_walking_speed
.turn:
  ld a, 1
  ld (w_player_facing), a

; State 0x0B: frame 1 for either turn, no step in this frame.
start_turn:
  ld a, PLAYER_STATE_TURNING_AROUND
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  set_anim_table ANIM_STAND
  ld a, 1
  ld (w_player_frame), a
  ret

; A step left, or the turn when the player faces right.
  org $6A47
walk_left:
  ld a, (w_player_facing)
  cp 0
  jr nz, .turn
  call step_left
  hold_walking_speed
.turn:
  ld a, 0
  ld (w_player_facing), a
  jr start_turn
