; The rebound states: the bounce off an object (state 0x10), the rebound off
; a wall (0x1E) and a third one that nothing enters (0x14). The bounce arc
; moves the player; then a head bump while rising starts the descent, and
; while falling water, the ground (he lands turned about), the band below and
; an exit are checked in that order.

; The instruction forms differ between the three handlers (the long store in
; the bounce's position copy, the loads of the second one's, the shared tail
; of a head bump, the quick borrow of the wall rebound's point): they keep the
; instructions where the translated entries lie, and the landings' jumps and
; the water entries' calls where other code expects them.

; The point 4 pixels above the feet: h_query_y less 4, from the position copy.
query_y_up_4 macro
  ld hl, h_query_y + 1
  ld a, (hl)
  sub 4
  ld (hl-), a
  ld a, (hl)
  sbc 0
  ld (hl), a
  endm

; The rising half: a head bump ends the frame with the arc index at $18 (the
; bounce's tail, which the other two jump to); TO_FALLING (jr or jp) is the
; form of the jump to the falling half.
check_head_while_rising macro to_falling
  ld a, (w_player_action_timer)
  cp $18
  to_falling nc, .falling
  call check_player_contact
  and a
  ret z
  endm

; The landing: on the ground, turned about.
snap_and_turn_about macro
  snap_to_ground ldh, ldh
  flip_facing
  endm

; The band below, then an exit.
rebound_band_and_exit macro
  check_band_down
  call probe_four_pixels_above_player
  bit 7, a
  jp nz, enter_exit
  ret
  endm

; The bounce: no state check after the arc, so a steer-out into the fall
; still runs the checks below in that frame.
  org $4AE9
bounce_state:
  call step_bounce_arc
  ld hl, w_player_y
  ld a, (hl+)
  ld (h_query_y), a
  copy_rest_of_position
  check_head_while_rising jr
.head_bumped:                     ; the other two states' tail too
  ld a, $18
  ld (w_player_action_timer), a
  ret
.falling:
  query_y_up_4
  call probe_into_game_ram
  ld hl, w_in_water
  ld a, (hl)
  and a
  jr nz, .water
  call probe_player_position
  and a
  jr nz, .land
  jp .band
  ds 8
.land:
  snap_to_ground ldh, ldh
  ld a, (w_player_facing)
  xor 1
  ld (w_player_facing), a
  xor a
  ld (w_current_entry_off), a
  jp land
.water:
  xor a
  ld (w_current_water), a
  ld (w_current_entry_off), a
  call enter_water
.band:
  rebound_band_and_exit

; Entered by nothing: the bounce's checks after a state check.
  org $4D71
bounced_state:
  call step_bounce_arc
  ld a, (w_player_state)
  cp PLAYER_STATE_BOUNCED
  ret nz
  ld a, (w_player_y)
  ldh (h_query_y), a
  ld hl, w_player_y + 1
  copy_rest_of_position
  check_head_while_rising jp
  jp bounce_state.head_bumped
.falling:
  query_y_up_4
  call probe_into_game_ram
  ld a, (w_in_water)
  and a
  jr nz, .water
  call probe_player_position
  and a
  jr z, .band
  snap_and_turn_about
  jp land
.water:
  call enter_water
.band:
  rebound_band_and_exit

; The rebound off a wall: the landing probe, which also clears the exit
; flags.
  org $51B6
wall_rebound_state:
  call step_bounce_arc
  ld a, (w_player_state)
  cp PLAYER_STATE_TURN
  ret nz
  copy_position_to_query
  check_head_while_rising jp
  jp bounce_state.head_bumped
.falling:
  ld hl, h_query_y + 1
  ld a, (hl)
  sub 4
  ld (hl-), a
  jr nc, @ + 3
  dec (hl)
  call probe_into_game_ram
  ld a, (w_in_water)
  and a
  jr nz, .water
  call probe_position_then_above_2
  and a
  jr z, .band
  snap_and_turn_about
  jp land
.water:
  call enter_water
  jp .band                        ; long form: the band check lies at 5211
.band:
  ld a, (w_level_kind)
  cp $10
  jr nc, .exit
  call band_of_player_y
  ld a, c
  ld hl, w_player_band
  cp (hl)
  jp c, start_band_down
.exit:
  call probe_four_pixels_above_player
  bit 7, a
  jp nz, enter_exit
  ret
