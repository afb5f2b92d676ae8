; The player on the ground with nothing in his hands: standing (state 0x00),
; walking (0x01) and turning around (0x0B). Standing and walking read the
; buttons through the routines at 6966 and 69BD, then keep the player on the
; ground: no ground starts a fall, ground snaps him onto it, a floor drift
; starts its own state, an exit block the exit.

; Standing: the body probe may start another state; Up enters an exit that
; the body probe reports with any flag.
  org $410B
stand_state:
  call animate_standing
  ld hl, w_player_y
  ld a, (hl+)
  ld b, a
  ld a, (hl+)
  sub 4
  ldh (h_query_y + 1), a
  ld a, b
  sbc 0
  ldh (h_query_y), a
  ld a, (hl+)
  ldh (h_query_x), a
  ld a, (w_player_x + 1)
  ldh (h_query_x + 1), a
  call probe_into_game_ram        ; the body 4 pixels above the feet
  ld a, (w_player_state)
  and a
  ret nz
  call stand_by_buttons
  ld a, (w_player_state)
  and a
  ret nz
  ld a, (w_joy_pressed)
  bit 6, a                        ; Up
  jr z, .ground
  call probe_four_pixels_above_player
  and a
  jp nz, enter_exit
.ground:
  keep_on_ground start_conveyor
  call probe_player_position_2    ; the ground at the position: floor drifts
  ret

; Walking: an exit block is entered without a button when its flags have
; bit 7.
  org $41AF
walk_state:
  call animate_walking
  call walk_by_buttons
  ld a, (w_player_state)
  cp PLAYER_STATE_WALKING
  ret nz
  keep_on_ground start_conveyor_walk
  call probe_four_pixels_above_player
  bit 7, a
  jp nz, enter_exit
  ret

; Turning around: 7 frames in place, unless A starts a jump or B a dash first.
  org $48E6
turn_state:
  jump_by_a
  bit 1, a                        ; B
  jp nz, start_dash
  ld hl, w_player_anim_counter
  inc (hl)
  ld a, (hl)
  cp 7
  ret nz
  jp start_walking_from_rest
