; The running form, states 0xD4-0xD7: a start in place, a run by itself in the
; facing direction that speeds up to two and a half pixels a frame, a fall with
; a drift forward that lands running again, and a stop at a wall (effect 2
; ahead, a turn and a 51-frame animation) that ends the form. The entry of
; state 0xDB, the walking form's first state, follows the stop.

RUN_FRAME_TABLE equ $6768       ; 04:6768
RUN_FALL_ARC_INDEX equ $18      ; jump_arc_table from its first falling entry
RUN_SPEED_INDEX_LIMIT equ $14   ; air_speed_table index that folds back to...
RUN_SPEED_INDEX_CYCLE equ $10   ; ...speeds 2, 2, 3, 3
RUN_EFFECT_DISTANCE equ 16      ; pixels ahead of the player

; Entry of state 0xD4, run by state 0x98 through w_player_next_routine.
  org $5D37
form_entry_d4:
  request_sound_long $2E
  ld a, $D4
  ld (w_player_state), a
  set_player_box $E5
  set_anim_table RUN_FRAME_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  set_form_attribute_cleared_first
  turn_facing
  pick_frame_for_facing_zero 5, 0

; State 0xD4: five pictures in 40 frames, then the run from speed index 0.
  org $5D90
run_start_state:
  call animate_run_start
  ld a, (w_player_anim_counter)
  cp 5
  ret c
  xor a
  ld (w_player_state_counter), a
; Entry of state 0xD5; the speed index goes on as it is.
enter_run:
  ld a, $D5
  ld (w_player_state), a
  set_anim_table RUN_FRAME_TABLE
  xor a
  ld (w_player_anim_counter + 1), a
  ld (w_player_anim_counter), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  set_frame_for_facing_one 9, 4

; State 0xD5: the step comes first, then the wall, then the ground.
  org $5DCC
run_state:
  call animate_running
  ld a, (w_player_facing)
  cp 1
  jr z, .right
  call far_walking_step_left
  call move_player_left
  jr .probe
.right:
  call far_walking_step_right
  call move_player_right
.probe:
  call probe_facing_side
  and a
  jr nz, run_stop
  fold_speed_index RUN_SPEED_INDEX_LIMIT, RUN_SPEED_INDEX_CYCLE
  call probe_position_then_above
  and a
  jp z, .floor_gone
  stand_at_query_y
  ret
.floor_gone:
  ld a, RUN_FALL_ARC_INDEX
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  ld a, $D6
  ld (w_player_state), a
  ret

; The wall stop, entry of state 0xD7: effect 2 ahead of the player on the old
; facing side, the turn; the step that met the wall stays made.
run_stop:
  ld a, (w_player_y)
  ldh (h_query_y), a
  ld a, (w_player_y + 1)
  ldh (h_query_y + 1), a
  ld a, (w_player_x)
  ld (h_query_x), a
  ld a, (w_player_x + 1)
  ldh (h_query_x + 1), a
  ld a, (w_player_facing)
  dec a
  jr nz, .behind
  ldh a, (h_query_x + 1)
  add RUN_EFFECT_DISTANCE
  ld (h_query_x + 1), a
  ld a, (h_query_x)
  adc 0
  ldh (h_query_x), a
  jr .effect
.behind:
  ld a, (h_query_x + 1)
  sub RUN_EFFECT_DISTANCE
  ld (h_query_x + 1), a
  ld a, (h_query_x)
  sbc 0
  ld (h_query_x), a
.effect:
  ld b, 2
  call spawn_effect
  request_sound $38
  ld a, $D7
  ld (w_player_state), a
  set_anim_table RUN_FRAME_TABLE
  xor a
  ld (w_player_anim_counter + 1), a
  ld (w_player_anim_counter), a
  ld (w_player_state_counter), a
  turn_facing
  pick_frame_for_facing_zero 4, 9

; State 0xD6: the fall, with the drift forward; lands running at index 0x10.
  org $5E90
run_fall_state:
  call animate_running
  ld a, 2
  call vertical_motion_step
  call walk_facing
  fold_speed_index RUN_SPEED_INDEX_LIMIT, RUN_SPEED_INDEX_CYCLE
  return_unless_state $D6
  call probe_position_then_above_2
  ld a, (w_query_verdict)
  and a
  jr nz, .landing
  return_unless_state $D6
  end_form_on_tile_event jr, .band_down, store_high_first
.band_down:
  band_change_down_then_return
  ds 4, 0                         ; a zero gap before the landing
.landing:
  ld hl, w_player_y
  ldh a, (h_query_y)
  ld (hl+), a
  ldh a, (h_query_y + 1)
  ld (hl), a
  band_change_both_ways jr, jr, .landed
.landed:
  return_unless_state $D6
  ld a, RUN_SPEED_INDEX_CYCLE
  ld (w_player_state_counter), a
  jp enter_run

; State 0xD7: the stop's animation, then the end of the form and standing.
  org $5F23
run_stop_state:
  call animate_run_end
  ld a, (w_player_anim_counter)
  cp 4
  ret c
  call reset_player_conditions
  store_high_first w_player_next_routine, reset_player_to_standing
  ld a, $10
  ld (w_player_flash_timer), a
  jp start_player_transition

; Entry of state 0xDB, the walking form's first state, run by state 0x98
; through w_player_next_routine.
form_entry_db:
  request_sound_long $61
  ld a, $DB
  ld (w_player_state), a
  set_player_box $F0
  set_anim_table $69C4
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  set_form_attribute_cleared_first
  ld a, $0F
  ld (w_player_frame), a
  ret
