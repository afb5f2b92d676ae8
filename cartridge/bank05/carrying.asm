; The level's blocks that carry the player sideways: the block at his body
; (w_carry_dir, 1 right, 2 left, from the point query) and the solid block
; under his feet (w_block_carry_dir, from the floor probe). Idle, he goes 1
; pixel a frame with the carry; walking with it 2 and 3 pixels in turn;
; against it 1 pixel every other frame; in the timed forward action 2 or 3
; pixels his facing's way. Each step probes its side first and stays where
; it is at a wall.

; The d-pad's choice, the carry's own direction first (both held walk with
; it).
carry_by_pad macro with_pad, against_pad, with_fast, against_slow, with_one
  ld a, (w_joy_held)
  bit with_pad, a
  jp nz, with_fast
  bit against_pad, a
  jp nz, against_slow
  jp with_one
  endm

  org $795A
carry_at_body:
  set_query_above_feet 4
  call probe_into_game_ram
  ld a, (w_carry_dir)
  cp 2
  jr z, carry_at_body_left
  cp 1
  jr z, carry_at_body_right
  ret
carry_at_body_right:
  ld a, (w_player_forward_timer)
  and a
  jr z, .by_pad
  ld a, (w_player_facing)
  cp 1
  jp z, step_right_fast
  jp step_left_two
.by_pad:
  carry_by_pad 4, 5, step_right_fast, step_left_slow, step_right_one
carry_at_body_left:
  ld a, (w_player_forward_timer)
  and a
  jr z, .by_pad
  ld a, (w_player_facing)
  and a
  jp z, step_left_fast
  jp step_right_two
.by_pad:
  carry_by_pad 5, 4, step_left_fast, step_right_slow, step_left_one

; The steps of one side: TWO 2 pixels; FAST 2, 3 on odd frames, with the
; walking pace of the carry; SLOW the pace against it, 1 pixel on even
; frames only; ONE 1 pixel. The pace is set before the probe.
side_steps macro two, fast, slow, one, shift_by_b, probe, shift
two:
  call probe
  and a
  ret nz
  ld b, 2
  jr shift_by_b
fast:
  ld a, $13
  ld (w_player_state_counter), a
  call probe
  and a
  ret nz
  ld b, 2
  ld a, (w_frame_counter)
  rrca
  jr nc, shift_by_b
  inc b
  jr shift_by_b
slow:
  ld a, 3
  ld (w_player_state_counter), a
  ld a, (w_frame_counter)
  and 1
  ret nz
one:
  call probe
  and a
  ret nz
  ld b, 1
shift_by_b:
  call shift
  ret
  endm

  org $79CE
  side_steps step_left_two, step_left_fast, step_left_slow, step_left_one, shift_left_by_b, probe_left_side, shift_player_left
  org $7A02
  side_steps step_right_two, step_right_fast, step_right_slow, step_right_one, shift_right_by_b, probe_right_side, shift_player_right

; One carrying direction of the block underfoot: in the forward action the
; step of the facing's way, then a wall there rebounds him; crouched he goes
; with the carry unless the other way is held.
carry_by_block_underfoot macro facing_with, with_fast, against_two, with_probe, against_probe, with_pad, against_pad, against_slow, with_one
  ld a, (w_player_forward_timer)
  and a
  jr z, .no_action
  ld a, (w_player_facing)
  cp facing_with
  jr nz, .facing_against
  call with_fast
  call with_probe
  jr .rebound_at_wall
.facing_against:
  call against_two
  call against_probe
.rebound_at_wall:
  and a
  jp nz, turn_player
  ret
.no_action:
  ld a, (w_player_crouching)
  and a
  jr z, .by_pad
  ld a, (w_joy_held)
  bit against_pad, a
  ret nz
  jp with_one
.by_pad:
  carry_by_pad with_pad, against_pad, with_fast, against_slow, with_one
  endm

  org $7A36
carry_underfoot:
  call probe_position_then_above  ; the floor, which sets w_block_carry_dir
  ld a, (w_block_carry_dir)
  cp 2
  jr z, carry_underfoot_left
  cp 1
  jr z, carry_underfoot_right
  ret
carry_underfoot_right:
  carry_by_block_underfoot 1, step_right_fast, step_left_two, probe_right_side, probe_left_side, 4, 5, step_left_slow, step_right_one
carry_underfoot_left:
  carry_by_block_underfoot 0, step_left_fast, step_right_two, probe_left_side, probe_right_side, 5, 4, step_right_slow, step_left_one
