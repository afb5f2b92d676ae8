; The low posture: the crouch (state 0x0E) and the crawl (0x0F) with the low
; box. Their routines read the buttons: A jumps low and B dashes when there is
; room above, Down released with room for the standing box stands up, Left or
; Right crawls; the handlers keep the player on the ground and hand over to
; the fall, the roll, the floor drifts and the exit.

; Crouching: no correction of the Y.
  org $4A3F
crouch_state:
  call crouch_by_buttons
  ld a, (w_player_state)
  cp PLAYER_STATE_CROUCH
  ret nz
  call probe_position_then_above  ; ground under the feet
  and a
  jp z, start_fall
  ld a, (w_ground_drift_seen)
  and a
  jp nz, start_conveyor_crouch
  ret

; Crawling: on flat ground the Y is corrected and an exit found; on a slope he
; rolls facing down it and is pushed a pixel down it facing up.
  org $4A57
crawl_state:
  call animate_crawling
  call crawl_by_buttons
  ld a, (w_player_state)
  cp PLAYER_STATE_CRAWL
  ret nz
  call probe_position_then_above  ; ground under the feet
  and a
  jp z, start_low_fall
  ld a, (w_slope_kind)
  and a
  jp nz, .slope
  snap_to_ground ldh, ldh
  ld a, (w_ground_drift_seen)
  and a
  jp nz, start_conveyor_crawl
  call probe_four_pixels_above_player
  bit 7, a
  jp nz, enter_exit
  ret
.slope:
  ld a, (w_player_facing)
  cp 1
  jr nz, .facing_left
  ld a, (w_slope_kind)
  bit 1, a                        ; down to the right
  jp nz, start_roll_wind_up
  ld b, 1
  jp shift_player_left
.facing_left:
  ld a, (w_slope_kind)
  bit 0, a                        ; down to the left
  jp nz, start_roll_wind_up
  ld b, 1
  jp shift_player_right

; The crouch, or the crawl with a direction held; on a slope block the roll's
; wind-up instead.
  org $6A85
start_crouch:
  xor a
  ld (w_current_water), a
  call probe_player_position_2    ; the block at the position: its slope
  ld a, (w_slope_kind)
  and a
  jp nz, start_roll_wind_up
  set_player_box BOX_TOP_LOW
  ld a, PLAYER_STATE_CROUCH
  ld (w_player_state), a
  ld a, 1
  ld (w_player_crouch), a
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  jp nz, start_crawl
; The clear through ld and the frame's one store keep the instructions where
; the translated entries expect them.
  ld a, 0
  ld (w_player_anim_counter), a
  ld (w_player_state_counter), a
  set_anim_table ANIM_STAND
  ld a, (w_player_facing)
  and a
  ld a, $0B
  jr z, .frame
  ld a, $0E
.frame:
  ld (w_player_frame), a
  ret

; The crouch's buttons: the low jump, the dash, standing up, the crawl.
  org $6AF6
crouch_by_buttons:
  low_posture_by_buttons
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  ret z
  jr start_crawl

; The crawl: w_player_crouch and the walking step counter stay as they are.
  org $6B20
start_crawl:
  set_player_box BOX_TOP_LOW
  ld a, PLAYER_STATE_CRAWL
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_current_water), a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  ld (h_player_submode), a
  set_anim_table ANIM_STAND
  end_with_frame_by_facing $0B, $0E

; The low jump when the two points above the box are free.
  org $6B65
check_low_jump:
  call check_player_contact
  and a
  ret nz
  jp start_low_jump

; The dash when the space above the box is free.
  org $6B6D
check_low_dash:
  call probe_side_by_x
  and a
  ret nz
  jp start_dash

; Standing up, unless a water current runs at the body: then he stays in his
; state with the standing box's top and w_player_crouch 0.
  org $6B75
stand_up:
  xor a
  ld (w_player_crouch), a
  probe_point_above_feet
  ld a, (w_current_dir)
  and a
  jp z, reset_player_to_standing
  ret

; The crawl's buttons: as the crouch's, then a step the way held (the facing
; turned at once, no step into a wall), the counter kept within the steps 0,
; 1, 0, 1; with neither direction the crouch again.
  org $6B99
crawl_by_buttons:
  low_posture_by_buttons
  ld a, (w_joy_held)
  bit 4, a                        ; Right
  jr z, .left
  ld a, 1
  ld (w_player_facing), a
  jr @ + 2                        ; spacer: what follows at its address
  call probe_facing_side
  and $0F
  ret nz
  call walking_step_right
  call shift_player_right
  jr .counter
.left:
  bit 5, a                        ; Left
  jr z, .crouch
  xor a
  ld (w_player_facing), a
  call probe_facing_side
  and $0F
  ret nz
  call walking_step_left
  call shift_player_left
.counter:
  ld a, (w_player_state_counter)
  cp 4
  ret c
  xor a
  ld (w_player_state_counter), a
  jr @ + 2                        ; spacer: what follows at its address
  ret
.crouch:
  jp start_crouch
