; PLACEHOLDER of its own translation: the current's drift of the player. It
; probes the point 4 pixels above his feet, then moves him by the current that
; it finds: with it 2 pixels, 3 on odd frames (w_frame_counter), against it a
; pixel on even frames, with neither direction held a pixel downstream; in a
; dash he goes his facing's way, with the current as fast, against it 2
; pixels. A move is made only where the side probe of its way answers 0.
  org $795A
drift_in_current:
  set_query_above_feet 4
  call probe_into_game_ram
  ld a, (w_current_dir)
  cp 2
  jr z, .flows_left
  cp 1
  ret nz
  ld a, (w_dash_timer)
  and a
  jr nz, .dash_flows_right
  ld a, (w_joy_held)
  bit 4, a                        ; Right
  jr nz, drift_right_fast
  bit 5, a                        ; Left
  jr nz, drift_left_slowly
  ld b, 1
  jr drift_right_if_free
.dash_flows_right:
  ld a, (w_player_facing)
  and a
  jr nz, drift_right_fast
  ld b, 2
  jr drift_left_if_free
.flows_left:
  ld a, (w_dash_timer)
  and a
  jr nz, .dash_flows_left
  ld a, (w_joy_held)
  bit 5, a                        ; Left
  jr nz, drift_left_fast
  bit 4, a                        ; Right
  jr nz, drift_right_slowly
  ld b, 1
  jr drift_left_if_free
.dash_flows_left:
  ld a, (w_player_facing)
  and a
  jr z, drift_left_fast
  ld b, 2
  jr drift_right_if_free

; B = 2, 3 on odd frames, with the fast walking pace.
drift_fast_step:
  ld a, $13
  ld (w_player_state_counter), a
  ld a, (w_frame_counter)
  and 1
  add 2
  ld b, a
  ret

; The slow pace; Z on the even frames, on which B = 1 moves.
drift_slow_step:
  ld a, 3
  ld (w_player_state_counter), a
  ld b, 1
  ld a, (w_frame_counter)
  and 1
  ret

drift_right_fast:
  call drift_fast_step
  jr drift_right_if_free
drift_right_slowly:
  call drift_slow_step
  ret nz
drift_right_if_free:
  push bc
  call probe_right_side
  pop bc
  and a
  ret nz
  jp shift_player_right

drift_left_fast:
  call drift_fast_step
  jr drift_left_if_free
drift_left_slowly:
  call drift_slow_step
  ret nz
drift_left_if_free:
  push bc
  call probe_left_side
  pop bc
  and a
  ret nz
  jp shift_player_left
