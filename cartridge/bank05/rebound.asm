; The rebound states: the bounce off an object (state 0x10), the rebound off
; a wall (0x1E) and a third one that nothing enters (0x14). The bounce arc
; moves the player; then a head bump while rising starts the descent, and
; while falling water, the ground (he lands turned about), the band below and
; an exit are checked in that order.

; The head while rising (which ends the frame), else the point probe above the
; feet; then water, else the ground by FLOOR_PROBE, where he stands turned
; about. Leaves the labels .water and .band to the handler.
rebound_checks macro floor_probe
  copy_position_to_query
  ld a, (w_player_action_timer)
  cp $18
  jr nc, @ + 13
  descend_at_head_bump
  ld hl, h_query_y + 1            ; the point 4 pixels above the feet
  ld a, (hl)
  sub 4
  ld (hl-), a
  ld a, (hl)
  sbc 0
  ld (hl), a
  call probe_into_game_ram
  ld a, (w_in_water)
  and a
  jr nz, .water
  call floor_probe
  and a
  jr z, .band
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
  rebound_checks probe_player_position
  ld a, 0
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
  rebound_checks probe_player_position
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
  rebound_checks probe_position_then_above_2
  jp land
.water:
  call enter_water
.band:
  rebound_band_and_exit
