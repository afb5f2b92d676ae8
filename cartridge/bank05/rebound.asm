; The rebound states: the bounce off an object (state 0x10), the rebound off
; a wall (0x1E) and a third one that nothing enters (0x14). The bounce arc
; moves the player; then a head bump while rising starts the descent, and
; while falling water, the ground (he lands turned about), the band below and
; an exit are checked in that order.

; The instruction forms differ between the bounce and the other two (the long
; store in the bounce's position copy and the loads of the others', the
; bounce's jump to the water check, the others' call of the turn about and
; their long jump to the band check): they keep the instructions where the
; translated entries lie, and the landings' jumps and the water entries' calls
; where other code expects them.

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

; The rising half: a head bump ends the frame with the arc index at $18.
check_head_while_rising macro
  ld a, (w_player_action_timer)
  cp $18
  jr nc, .falling
  call check_player_contact
  and a
  ret z
  ld a, $18
  ld (w_player_action_timer), a
  ret
  endm

; An exit at the body 4 pixels above the feet; the handler ends.
exit_at_body macro
  call probe_four_pixels_above_player
  bit 7, a
  jp nz, enter_exit
  ret
  endm

; States 0x14 and 0x1E: the arc, then nothing more once it has left STATE;
; FLOOR_PROBE is the state's ground probe.
rebound_with_state_check macro state, floor_probe
  call step_bounce_arc
  ld a, (w_player_state)
  cp state
  ret nz
  ld a, (w_player_y)
  ldh (h_query_y), a
  ld hl, w_player_y + 1
  copy_rest_of_position
  check_head_while_rising
.falling:
  ld hl, h_query_y + 1            ; 4 pixels up, with a quick borrow
  ld a, (hl)
  sub 4
  ld (hl-), a
  jr nc, @ + 3
  dec (hl)
  call probe_into_game_ram
  ld a, (w_in_water)
  and a
  jr nz, .water
  call floor_probe
  and a
  jr z, .band
  snap_to_ground_into_hl
  call bounce_state.turn_about
  jp land
.water:
  call enter_water
  jp .band                        ; long form: the band check's place
.band:                            ; C before HL: the load of the band's place
  ld a, (w_level_kind)
  cp $10
  jr nc, .exit
  call band_of_player_y
  ld a, c
  ld hl, w_player_band
  cp (hl)
  jp c, start_band_down
.exit:
  exit_at_body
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
  check_head_while_rising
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

; The player turns about: a routine of the other two states' landings, in
; the room the bounce's code leaves.
.turn_about:
  flip_facing
  ret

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
  check_band_down
  exit_at_body

; Entered by nothing: the bounce's checks after a state check.
  org $4D71
bounced_state:
  rebound_with_state_check PLAYER_STATE_BOUNCED, probe_player_position

; The rebound off a wall: the landing probe, which also clears the exit
; flags.
  org $51B6
wall_rebound_state:
  rebound_with_state_check PLAYER_STATE_TURN, probe_position_then_above_2
