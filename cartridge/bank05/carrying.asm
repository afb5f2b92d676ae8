; The level's blocks that carry the player sideways: the block at his body
; (w_carry_dir, 1 right, 2 left, from the point query) and the solid block
; under his feet (w_block_carry_dir, from the floor probe). Idle, he goes 1
; pixel a frame with the carry; walking with it 2 and 3 pixels in turn;
; against it 1 pixel every other frame; in the timed forward action 2 or 3
; pixels his facing's way. Each step probes its side first and stays where
; it is at a wall.

; The d-pad's choice, the carry's own direction first (both held walk with
; it). The jumps' short or long forms keep the instructions where the
; translated entries lie.
carry_by_pad macro with_pad, against_pad, with_fast, against_slow, with_one, to_fast, to_slow, to_one
  ld a, (w_joy_held)
  bit with_pad, a
  to_fast nz, with_fast
  bit against_pad, a
  to_slow nz, against_slow
  to_one with_one
  endm

  org $795A
carry_at_body:
  set_query_above_feet 4
  call probe_into_game_ram
  ld a, (w_carry_dir)
  cp 2
  jp z, carry_at_body_left
  cp 1
  jr nz, carry_at_body_none
carry_at_body_right:
  ld a, (w_player_forward_timer)
  and a
  jp nz, carry_at_body_right_in_action
  carry_by_pad 4, 5, step_right_fast, step_left_slow, step_right_one, jp, jp, jp

  org $799E
carry_at_body_left:
  ld a, (w_player_forward_timer)
  and a
  jr nz, carry_at_body_left_in_action
  ld a, (w_joy_held)
  bit 5, a
  jr nz, carry_at_body_left_fast
  bit 4, a
  jp nz, step_right_slow
  jp step_left_one
; Also the forward action's step facing left, which jumps back here.
carry_at_body_left_fast:
  jp step_left_fast
carry_at_body_right_in_action:
  ld a, (w_player_facing)
  cp 1
  jp z, step_right_fast
  jp step_left_two

  org $79C2
carry_at_body_none:
  ret
carry_at_body_left_in_action:
  ld a, (w_player_facing)
  cp 0
  jr z, carry_at_body_left_fast
  jp step_right_two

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
  and 1
  add b
  ld b, a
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

; In the forward action, the step of the facing's way; a wall still there
; afterwards rebounds him.
step_then_rebound_at_wall macro step, probe
  call step
  call probe
  and a
  jp nz, turn_player
  ret
  endm

; Crouched, he goes with the carry unless the other way is held.
crouched_with_carry macro to_pad, by_pad, against_pad, with_one
  ld a, (w_player_crouching)
  and a
  to_pad z, by_pad
  ld a, (w_joy_held)
  bit against_pad, a
  ret nz
  jp with_one
  endm

; Each side's parts lie apart, after zero gaps, where the translated entries
; expect their instructions.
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
  ld a, (w_player_forward_timer)
  and a
  jp z, .no_action
  ld a, (w_player_facing)
  cp 1
  jr nz, .facing_left
  step_then_rebound_at_wall step_right_fast, probe_right_side
  org $7A5F
.no_action:
  crouched_with_carry jp, .by_pad, 5, step_right_one
.by_pad:
  carry_by_pad 4, 5, step_right_fast, step_left_slow, step_right_one, jp, jp, jp
.facing_left:
  step_then_rebound_at_wall step_left_two, probe_left_side

carry_underfoot_left:
  ld a, (w_player_forward_timer)
  and a
  jr z, .no_action
  ld a, (w_player_facing)
  and a
  jr nz, .facing_right
  step_then_rebound_at_wall step_left_fast, probe_left_side
.no_action:
  crouched_with_carry jr, .by_pad, 4, step_left_one
  org $7AB1
.facing_right:
  step_then_rebound_at_wall step_right_two, probe_right_side
  org $7AC1
.by_pad:
  carry_by_pad 5, 4, step_left_fast, step_right_slow, step_left_one, jp, jp, jp
