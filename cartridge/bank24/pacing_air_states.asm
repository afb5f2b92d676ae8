; The pacing form in the air: state 0xB3 jumps (A on the ground, a high bounce
; off an object), bounces low or falls along the arc of jump_arc_table,
; steered by the d-pad; state 0xB5, the knock-back an object's side contact
; starts in bank 01, rises a little and moves on in the facing direction. Both
; land in state 0xB0; a tile event of the body query ends the form.

  org $5188
pacing_fall:
  ld a, $18
  ld (w_player_action_timer), a
  jr enter_pacing_air

  org $51BE
pacing_jump:
  request_sound $01
  xor a
  ld (w_player_action_timer), a
enter_pacing_air:
  ld a, 1
  ld (w_player_action), a
  ld a, PACING_AIR
  ld (w_player_state), a
  set_anim_table PACING_FRAME_TABLE
  xor a
  ld (w_player_anim_counter + 1), a
  ld (w_player_anim_counter), a
  ld (w_player_state_counter), a
  set_frame_for_facing_zero 0, 4

; The bounce off an object (far-called from bank 01, whatever the state): A
; held jumps the full arc, else the arc from its step 0x0B.
pacing_bounce:
  ld a, (w_joy_held)
  bit 0, a
  jr nz, pacing_jump
  ld a, $0B
  ld (w_player_action_timer), a
  jr enter_pacing_air

; Rising or level, the head probe: a block turns the arc down. Falling, the
; landing probe.
  org $5317
pacing_air_state:
  call animate_pacing_blink
  call pacing_air_step
  ld a, (w_player_state)
  cp PACING_AIR
  ret nz
  ld a, (w_player_action_timer)
  cp $18
  jr nc, .falling
  call check_player_contact
  and a
  jr z, .air_tail
  ld a, $18
  ld (w_player_action_timer), a
  ret
.falling:
  call probe_position_then_above_2
  and a
  jr nz, .landing
.air_tail:
  pacing_air_tail PACING_AIR
  org $5376                       ; after four zero bytes
.landing:
  pacing_landing PACING_AIR

pacing_air_step:
  ld a, 2
  call vertical_motion_step
  call walk_by_dpad
  fold_air_speed_and_return

; The landing probe on every frame, while rising too.
  org $544A
pacing_knock_back_state:
  call animate_pacing_blink
  call pacing_knock_back_step
  ld a, (w_player_state)
  cp PACING_KNOCK_BACK
  ret nz
  call probe_position_then_above_2
  and a
  jr nz, .landing
  pacing_air_tail PACING_KNOCK_BACK
  org $5496                       ; after four zero bytes
.landing:
  pacing_landing PACING_KNOCK_BACK

pacing_knock_back_step:
  ld a, 2
  call vertical_motion_step
  call walk_facing
  fold_air_speed_and_return
