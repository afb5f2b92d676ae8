; The ground routines while holding an object: the buttons of standing (state
; 0x05) and walking (0x06) with it, the set-ups of those states and of the
; wind-up (0x24), and the walking steps with their speed bands by the slope
; and by a heavy object (bit 7 of h_player_submode).

; State 0x24: the wind-up of a throw; the box stays.
  org $6CDE
; A long store and a clear through ld keep the instructions where the
; translated entries expect them.
start_wind_up:
  xor a
  ld (h_sfx_request), a
  ld a, SFX_WIND_UP
  ldh (h_sfx_request + 1), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_step_timer), a
  ld (w_step_timer + 1), a
  ldh a, (h_player_submode)
  and $F0
  add a, 3
  ldh (h_player_submode), a
  set_anim_table ANIM_THROW
  set_frame_by_facing 2, $0E
  ld a, 0
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  ld a, PLAYER_STATE_WIND_UP
  ld (w_player_state), a
  ret

; Standing with the object: Down drops it and crouches, before a direction,
; which walks; otherwise as walking.
  org $6D24
stand_with_object_by_buttons:
  ldh a, (h_player_submode)
  and a
  jp z, reset_player_to_standing
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jr z, .direction
  xor a
  ldh (h_player_submode), a
  jp start_crouch
.direction:
  and PAD_RIGHT | PAD_LEFT
  jr z, walk_with_object_by_buttons

; State 0x06, facing the held direction (Right wins).
start_walking_with_object:
  xor a
  ld (w_player_anim_counter), a
  set_anim_table ANIM_THROW
  ld a, (w_joy_held)
  bit 4, a                        ; Right
  jr z, .left
  ld a, 1
  ld (w_player_facing), a
  ld a, $1C
  jr .frame
.left:
  ld a, 0
  ld (w_player_facing), a
  ld a, $18
.frame:
  ld (w_player_frame), a
  ld a, PLAYER_STATE_OBJECT_WALK
  ld (w_player_state), a
  xor a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
; The standing box, its sides through HL; with the facing's clear through ld
; this keeps the instructions where the translated entries expect them.
  ld a, BOX_TOP_TALL
  ld (w_player_hitbox + HITBOX_TOP), a
  ld a, BOX_BOTTOM
  ld (w_player_hitbox + HITBOX_BOTTOM), a
  ld hl, w_player_hitbox + HITBOX_LEFT
  ld a, BOX_LEFT
  ld (hl+), a
  ld a, BOX_RIGHT
  ld (hl), a
  ret

; Walking with the object, the first test that holds decides: B winds up, A
; jumps, a new direction walks that way, Down drops the object and crawls, a
; held direction steps; with none he stands again.
  org $6D95
walk_with_object_by_buttons:
  ld a, (w_joy_held)
  bit 1, a                        ; B
  jp nz, start_wind_up
  ld a, (w_joy_pressed)
  bit 0, a                        ; A
  jp nz, start_object_jump
  and PAD_RIGHT | PAD_LEFT
  jr nz, start_walking_with_object
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jr z, .step
  xor a
  ldh (h_player_submode), a
  jp start_crawl
.step:
  bit 4, a                        ; Right
  jr nz, walk_right_with_object
  bit 5, a                        ; Left
  jp nz, walk_left_with_object

; State 0x05, or the standing reset when the object is gone.
  org $6DBF
stand_with_object:
  ldh a, (h_player_submode)
  and a
  jp z, reset_player_to_standing
  xor a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_fall_attack), a
  ld (w_player_crouch), a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  ldh a, (h_player_submode)
  and $F0
  add a, 2
  ldh (h_player_submode), a
  ld a, PLAYER_STATE_OBJECT_STAND
  ld (w_player_state), a
  set_player_box BOX_TOP_TALL
  xor a
  ld (w_player_anim_counter), a
  set_anim_table ANIM_THROW
  end_with_frame_by_facing 2, $0E

; The steps: a wall ahead (low nibble of the probe) leaves everything as it
; is; the band by the slope the step climbs.
  org $6E19
walk_right_with_object:
  ldh a, (h_player_submode)
  and a
  jp z, start_walking_from_rest
  ld a, 1
  ld (w_player_facing), a
  call probe_facing_side
  and $0F
  jr @ + 2                        ; spacer: what follows at its address
  ret nz
  call walking_step_right
  call shift_player_right
  ld a, (w_slope_kind_prev)
  bit 0, a                        ; uphill to the right
  jr nz, hold_uphill_speed_with_object
  jr hold_flat_speed_with_object

; Uphill: 1 pixel a frame, or 0 and 1 in turn with a heavy object.
  org $6E42
hold_uphill_speed_with_object:
  ldh a, (h_player_submode)
  bit 7, a
  jr nz, .heavy
  ld a, (w_player_state_counter)
  cp 8
  jr c, .held
  ld a, 4
  ld (w_player_state_counter), a
.held:
  crawl_when_lowered
.heavy:
  ld a, (w_player_state_counter)
  cp 4
  jr c, .held
  xor a
  ld (w_player_state_counter), a
  jr @ + 2                        ; spacer: what follows at its address
  jp .held                        ; long form: what follows at its address

  org $6E6F
walk_left_with_object:
  ldh a, (h_player_submode)
  and a
  jp z, start_walking_from_rest
  xor a
  ld (w_player_facing), a
  call probe_facing_side
  and $0F
  ret nz
  call walking_step_left
  call shift_player_left
  ld a, (w_slope_kind_prev)
  and a
  jr z, hold_flat_speed_with_object
  bit 0, a                        ; the slope falls to the left
  jr z, hold_uphill_speed_with_object
  jr hold_flat_speed_with_object

; Flat or downhill: 2 pixels a frame, or 1 with a heavy object.
  org $6E9A
hold_flat_speed_with_object:
  ldh a, (h_player_submode)
  bit 7, a
  jr nz, .heavy
  ld a, (w_player_state_counter)
  cp $10
  jr c, .held
  ld a, $0C
  ld (w_player_state_counter), a
.held:
  crawl_when_lowered
.heavy:
  ld a, (w_player_state_counter)
  cp 8
  jr c, .held
  ld a, 4
  ld (w_player_state_counter), a
  jr .held
