; The walking form, states 0xDB-0xDF and 0xE3: after its opening the player
; stands, walks, turns, jumps and falls with a frame table of its own, until
; water met while falling ends the form; 0xE3 is its knock-back, entered by
; bank 01's contact handling.

WALK_FRAME_TABLE equ $69C4      ; 04:69C4
WALK_BOX_TOP equ $F0
WALK_SPEED_INDEX_LIMIT equ $10  ; the walking speed index folds back...
WALK_SPEED_INDEX_CYCLE equ $0C  ; ...to a speed of 2 pixels
WALK_FALL_ARC_INDEX equ $18     ; below it the player is rising
WALK_TURN_FRAMES equ 6

; The state, the form's box and frame table, the first part of every entry.
enter_walking_state macro state
  enter_form_box_and_table state, WALK_BOX_TOP, WALK_FRAME_TABLE
  endm

; The animation's counters, the speed index and the arc cleared.
clear_walk_counters macro
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ld (w_player_action), a
  ld (w_player_action_timer), a
  endm

; State 0xDB: the opening, 48 frames without input, then standing.
  org $5F89
walk_opening_state:
  call animate_walk_start
  ld a, (w_player_anim_counter)
  cp 7
  ret c
  request_sound $36
  jp enter_walk_stand

; State 0xDC: standing.
walk_stand_state:
  call walk_stand_input
  return_unless_state $DC
  call probe_position_then_above
  and a
  jp z, enter_walk_fall
  stand_at_query_y_long_first
  ret

; The input of state 0xDC: A jumps; the direction faced walks, before the
; other one turns.
walk_stand_input:
  ld a, (w_joy_pressed)
  bit 0, a
  jp nz, enter_walk_jump
  ld a, (w_player_facing)
  cp 1
  jr nz, .facing_left
  ld a, (w_joy_held)
  bit 4, a
  jp nz, enter_walk
  bit 5, a
  jr nz, enter_walk_turn
  ret
.facing_left:
  ld a, (w_joy_held)
  bit 5, a
  jr nz, enter_walk
  bit 4, a
  jr nz, enter_walk_turn
  ret

; Entry of state 0xDE.
enter_walk_turn:
  enter_walking_state $DE
  clear_walk_counters
  ld a, 3
  ld (w_player_frame), a
  ret

; Entry of state 0xDD, with the walking sound.
enter_walk:
  request_sound_loaded_zero $34
  enter_walking_state $DD
  clear_walk_counters
  set_frame_for_facing_one 1, 5

; State 0xDD: walking.
walking_state:
  call animate_walking_form
  call walk_input_and_move
  return_unless_state $DD
  call probe_position_then_above
  and a
  jp z, enter_walk_fall
  stand_at_query_y
  ret

; The jump, entry of state 0xDF: arc 3, or arc 4 with Up held.
enter_walk_jump:
  request_sound_loaded_zero $35
  xor a
  ld (w_jump_latch), a
  ld (w_player_action_timer), a
  ld a, (w_joy_held)
  bit 6, a
  jr z, .normal_jump
  ld a, 4
  jr .arc_chosen
.normal_jump:
  ld a, 3
.arc_chosen:
  ld (w_player_action), a
  jp enter_walk_air

; The fall, entry of state 0xDF: arc 3 from its falling part.
enter_walk_fall:
  xor a
  ld (w_jump_latch), a
  ld a, WALK_FALL_ARC_INDEX
  ld (w_player_action_timer), a
  ld a, 3
  ld (w_player_action), a
; What both entries of state 0xDF share; the tick of the animation stays.
enter_walk_air:
  enter_walking_state $DF
  xor a
  ld (w_player_anim_counter), a
  set_frame_for_facing_zero 2, 6

; The input and move of state 0xDD: A jumps, no direction stands, the other
; direction turns; the direction faced walks unless a wall is there.
walk_input_and_move:
  ld a, (w_joy_pressed)
  bit 0, a
  jr nz, enter_walk_jump
  ld a, (w_joy_held)
  bit 4, a
  jr nz, .direction_held
  bit 5, a
  jp z, enter_walk_stand
.direction_held:
  ld c, a                         ; the held directions, for facing left
  ld a, (w_player_facing)
  dec a
  jr z, .facing_right
  bit 4, c
  jp nz, enter_walk_turn
  call probe_facing_side
  and a
  ret nz
  call far_walking_step_left
  call move_player_left
  jr .fold
  ret                             ; behind the jump: never reached
.facing_right:
  ld a, (w_joy_held)
  bit 5, a
  jp nz, enter_walk_turn
  call probe_facing_side
  and a
  ret nz
  call far_walking_step_right
  call move_player_right
.fold:
  fold_speed_index WALK_SPEED_INDEX_LIMIT, WALK_SPEED_INDEX_CYCLE
  ret

; Entry of state 0xDC; the speed index and the arc stay.
enter_walk_stand:
  enter_walking_state $DC
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  set_frame_for_facing_zero 0, 4

; State 0xDE: six frames of the turn, which A cuts short with a jump.
walk_turn_state:
  ld a, (w_joy_pressed)
  bit 0, a
  jp nz, enter_walk_jump
  return_until_state_calls WALK_TURN_FRAMES
  turn_facing
  jp enter_walk

; State 0xDF: jumping or falling, steered by the d-pad; the head probe while
; rising, the floor probe and the water while falling.
walk_air_state:
  call animate_walk_turn
  ld a, (w_player_action)
  call vertical_motion_step
  return_unless_state $DF
  call walk_by_dpad
  fold_speed_index WALK_SPEED_INDEX_LIMIT, WALK_SPEED_INDEX_CYCLE
  return_unless_state $DF
  ld a, (w_player_action_timer)
  cp WALK_FALL_ARC_INDEX
  jr nc, .falling
  call check_player_contact
  and a
  ret z
  return_unless_state $DF
  jp enter_walk_fall
.falling:
  call probe_position_then_above_2
  and a
  jp z, .no_floor
  stand_at_query_y
  band_change_both_ways jr, jr, .landed
.landed:
  return_unless_state $DF
  jp enter_walk_stand
.no_floor:
  return_unless_state $DF
  end_form_on_tile_event jr, .band_down, store_high_first
.band_down:
  band_change_down_then_return
  ds 2, 0                         ; a zero gap before the unused routine

; A routine that no code calls: a call of the input test below and a return,
; neither translated.
  call walk_input_unused
  ret

; A newly pressed jumps; Down not held, or Left or Right held, stands.
walk_input_unused:
  ld a, (w_joy_pressed)
  bit 0, a
  jp nz, enter_walk_jump
  ld a, (w_joy_held)
  bit 7, a
  jp z, enter_walk_stand
  and $30
  jp nz, enter_walk_stand
  ret

; State 0xE3: the knock-back, backwards along arc 2 from index 0x0A; at the
; arc's index 0x18 or under a ceiling the facing turns back and the fall
; begins.
walk_knock_back_state:
  call animate_walk_turn
  ld a, 2
  call vertical_motion_step
  call step_facing
  fold_speed_index WALK_SPEED_INDEX_LIMIT, WALK_SPEED_INDEX_CYCLE
  return_unless_state $E3
  ld a, (w_player_action_timer)
  cp WALK_FALL_ARC_INDEX
  jr nc, .turn_back
  call check_player_contact
  and a
  ret z
  return_unless_state $E3
.turn_back:
  turn_facing
  jp enter_walk_fall
