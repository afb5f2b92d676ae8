; The turn-and-step routines: each turns the player to its side (the turn
; stands even when the step is blocked) and, unless the probe of the facing
; side answers a block in its low nibble, takes the walking step that way. And
; the one-pixel walks: by the d-pad in state 0x16, and the speeds and drift
; under a tile that carries the player (state 0x2C).

  org $624A
step_ahead:
  ld a, (w_player_facing)
  cp 1
  jp z, step_right
  jp step_left

  org $6A2E
step_right:
  ld a, (w_player_facing)
  cp 1
  jr z, .probe
  ld a, 1
  ld (w_player_facing), a
.probe:
  call probe_facing_side
  and $0F
  ret nz
  call walking_step_right
  call shift_player_right
  ret

  org $6A6C
step_left:
  ld a, (w_player_facing)
  cp 0
  jr z, .probe
  ld a, 0
  ld (w_player_facing), a
.probe:
  call probe_facing_side
  and $0F
  ret nz
  call walking_step_left
  call shift_player_left
  ret

; One pixel the way the d-pad holds, Right first, with the side's frame shown
; even when any answer of the probe blocks the step.
  org $6255
walk_one_pixel_by_dpad:
  ld a, (w_joy_held)
  bit 4, a                        ; Right
  jr z, .left
  ld a, (w_player_facing)
  cp 1
  jr z, .right_frame
  ld a, 1
  ld (w_player_facing), a
.right_frame:
  ld a, $17
  ld (w_player_frame), a
  call probe_facing_side
  cp 0
  ret nz
  ld b, 1
  call shift_player_right
  ret
.left:
  bit 5, a                        ; Left
  ret z
  ld a, (w_player_facing)
  and a
  jr z, .left_frame
  xor a
  ld (w_player_facing), a
.left_frame:
  ld a, $14
  ld (w_player_frame), a
  call probe_facing_side
  cp 0
  ret nz
  ld b, 1
  call shift_player_left
  ret

; B = the walking speed under a carry: 1 against it, else 2. Walking left the
; carry right (1) slows the player, walking right the carry left (2).
  org $57A1
carried_speed_walking_left:
  ld a, (w_current_dir)
  cp 1
  jr z, .against
.with:
  ld b, 2
  ret
.against:
  ld b, 1
  ret

carried_speed_walking_right:
  ld a, (w_current_dir)
  cp 2
  jr z, carried_speed_walking_left.against
  jr carried_speed_walking_left.with

; One pixel the way the tile carries the player (1 right, else left) unless
; that side's probe blocks; the facing stays.
drift_with_carry:
  ld a, (w_current_dir)
  cp 1
  jr nz, .left
  call probe_right_side
  and a
  ret nz
  ld b, 1
  call shift_player_right
  ret
.left:
  call probe_left_side
  and a
  ret nz
  ld b, 1
  call shift_player_left
  ret

; Two pixels up, or down, then the pending scroll by as much.
  org $6ADC
step_two_pixels_up:
  ld b, 2
  call subtract_b_from_player_y
  ld a, (w_scroll_pending_y)
  sub b
  ld (w_scroll_pending_y), a
  ret

step_two_pixels_down:
  ld b, 2
  call add_b_to_player_y
  ld a, (w_scroll_pending_y)
  add b
  ld (w_scroll_pending_y), a
  ret
