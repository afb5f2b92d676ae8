; Lifted by an object (state 0x08): the player rises 2 pixels a frame, 1 on
; every second frame while Down holds him low, without moving the camera,
; until his head meets a block or the object lets him go; then he falls.
; Knocked back (state 0x09): up to three hops of falling height along the
; facing, or a low slide under a ceiling, then the recovery state 0x15.

  org $46DF
lifted_state:
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jr nz, .low
  xor a
  jr .posture
.low:
  ld a, 1
.posture:
  ld (w_player_crouch), a
  call animate_walk_or_stand
  ld a, (w_contact_off)
  and a
  jr nz, .rise
  ld a, (w_player_initialised)
  and a
  jr z, .end
.rise:
  ld a, (w_player_crouch)
  cp 0
  ld b, 2
  jp z, .step
  ldh a, (h_frame_tick)
  bit 0, a
  ret nz
  ld b, 1
.step:
  call raise_player_y
  call check_player_contact       ; the ceiling
  and a
  jr nz, .head_bump
  call player_band
  ld a, (w_player_band)
  cp c
  jr c, .band_up
  ret
.band_up:
  ld a, 1
  ld (w_contact_off), a
  jp start_band_change_up
.head_bump:
  xor a
  ld (w_player_initialised), a
  ld (w_top_exit_armed), a
.end:
  xor a
  ld (w_contact_off), a
  ld a, (w_player_crouch)
  and a
  jp nz, start_low_fall
  jp start_fall

  org $473E
knocked_back_state:
  call animate_two_frames
  call probe_facing_side
  and a
  jr nz, .wall
; Ahead: 2 pixels while rising, 1 from the descent on. (The jumps' long
; forms keep the instructions where the translated entries lie.)
  ld a, (w_player_facing)
  and a
  jp nz, .forward_right
  ld b, 2
  ld a, (w_player_action_timer)
  cp $18
  jr c, .left
  dec b
.left:
  call shift_player_left
  jr .vertical
.forward_right:
  ld b, 2
  ld a, (w_player_action_timer)
  cp $18
  jr c, .right
  dec b
.right:
  call shift_player_right
  jp .vertical
; A wall ahead: a pixel back from it.
.wall:
  ld a, (w_player_facing)
  and a
  jr nz, .back_left
  ld b, 1
  call shift_player_right
  jr .vertical
.back_left:
  ld b, 1
  call shift_player_left
.vertical:
  ld a, (w_player_action)
  and a
  jr nz, .hop
; The low slide: a frame count to $27; no solid ground makes it a hop from
; the descent.
  ld a, (w_player_action_timer)
  inc a
  ld (w_player_action_timer), a
  cp $27
  jp nc, enter_recovery
  call probe_position_then_above  ; ground under the feet
  and $0F
  ret nz
  ld hl, w_player_action_timer
  ld (hl), $18
  dec hl
  ld (hl), 1                      ; w_player_action
  ret
; A hop: a head bump turns the rise into the descent's first step at once.
.hop:
  ld hl, arc_2
  ld a, (w_player_action_timer)
  ld e, a
  ld d, 0
  add hl, de
  ld a, (hl)
  add a                           ; the step's sign into the carry
  jr nc, .down
  ld a, (hl)
  rise_by_arc_step
  call check_player_contact       ; the ceiling
  and a
  ret z
  ld a, $18
  ld (w_player_action_timer), a
  jr .hop
.down:
  ld b, (hl)
  fall_by_arc_step
  jr c, .landing
  ld (hl), $27
.landing:
  probe_landing_or_exit
  jr nz, .ground
; In the air: water 4 pixels above the feet ends the hops; the band check
; runs all the same.
  set_query_above_feet_low_first 4, ld
  call probe_into_game_ram
  ld a, (w_in_water)
  and a
  jr z, .band
  xor a
  ld (w_contact_off), a
  call enter_water
.band:
  check_band_downwards jr, jr
  ret
; Each landing counts; the first and the third take from the counter.
.ground:
  snap_to_ground ldh, ld
  ld a, (w_player_action)
  add 1                           ; the long form of the count
  ld (w_player_action), a
  cp 3
  jp z, .second
  cp 2
  jp nz, .third
  ld a, $0A
  ld (w_player_action_timer), a
  call lose_counter_units
  ret
.second:
  ld a, $0E
  ld (w_player_action_timer), a
  ret
.third:
  call lose_counter_units
  check_band_both_ways jp, jp     ; and on into enter_recovery

  org $4868
enter_recovery:
  xor a
  ld (w_contact_off), a
  ld a, PLAYER_STATE_RECOVERY
  ld (w_player_state), a
  ret
