; The player in current water: jumping or falling (state 0x2C), standing
; (0x2D) and walking (0x2E), with their starts and the dash's. Each re-probes
; the point 4 pixels above his feet every frame and leaves the family where
; it finds no current.

PLAYER_STATE_JUMP_IN_CURRENT equ $2C
PLAYER_STATE_STAND_IN_CURRENT equ $2D
PLAYER_STATE_WALK_IN_CURRENT equ $2E
PLAYER_STATE_DASH_IN_CURRENT equ $2F

; A state's start in the current: its number, the standing box, the plain
; frame table.
enter_current_state macro state
  ld a, state
  ld (w_player_state), a
  set_player_box BOX_TOP_TALL
  set_anim_table ANIM_STAND
  endm

; A newly pressed jumps, else B dashes.
jump_or_dash_in_current macro
  ld a, (w_joy_pressed)
  bit 0, a                        ; A
  jp nz, jump_in_current
  bit 1, a                        ; B
  jr nz, dash_in_current
  endm

; w_tile_event into A, directly or through HL (one byte longer).
tile_event_to_a macro
  ld a, (w_tile_event)
  endm
tile_event_through_hl_to_a macro
  ld hl, w_tile_event
  ld a, (hl)
  endm

; Rising, a ceiling starts the descent and the frame ends; falling, the
; landing probe: an exit entered at once is taken, else Z without ground.
; The jump's form (TO_FALLING) and the event's load keep each handler's
; instructions where the translated entries expect them.
rise_or_probe_landing macro to_falling, load_tile_event
  ld a, (w_player_action_timer)
  cp $18
  to_falling nc, .falling
  call check_player_contact       ; the ceiling while rising
  and a
  ret z
  ld a, $18
  ld (w_player_action_timer), a
  ret
.falling:
  call probe_position_then_above_2  ; the landing
  load_tile_event
  bit 7, a
  jp nz, enter_exit
  ld a, b
  and a
  endm

; The jump on arc 2: against the current a pixel a frame, with it 2; with
; neither direction held the current carries him a pixel. A held direction
; the player does not face turns him and applies the other facing's rules,
; so Left and Right held together turn him without end (see game/guards).
  org $56F6
jump_in_current_state:
  set_query_above_feet_through_c 4
  call probe_into_game_ram
  ld a, (w_current_dir)
  and a
  jr nz, .in_current
  xor a
  ld (w_current_water), a
  jp enter_jump                   ; at 5718
.in_current:                      ; HL stays at the facing for the turn left
  ld hl, w_player_facing
  bit 0, (hl)
  jr z, .facing_left
  jr .facing_right
.turn_left:
  ld (hl), 0
  ld a, $19
  ld (w_player_frame), a
.facing_left:
  ld a, (w_joy_held)
  bit 4, a                        ; Right
  jp nz, .turn_right              ; (the long jumps put the call at 573F)
  bit 5, a                        ; Left
  jp z, .drift
  call probe_left_side
  and a
  jp nz, .arc
.left:
  call carried_speed_walking_left         ; at 573F
  call shift_player_left
  jr .arc
.turn_right:
  ld a, 1
  ld (w_player_facing), a
  ld a, $1A
  ld (w_player_frame), a
.facing_right:
  ld a, (w_joy_held)
  bit 5, a                        ; Left
  jr nz, .turn_left
  bit 4, a                        ; Right
  jr z, .drift
  call probe_right_side
  and a
  jr nz, .arc
  call carried_speed_walking_right        ; at 5762
  call shift_player_right
  jr .arc
.drift:
  call drift_with_carry      ; at 576A
.arc:
  ld a, 2
  call step_arc                   ; at 576F
  rise_or_probe_landing jr, tile_event_through_hl_to_a
  ret z
  snap_to_ground_from_hl
  jp stand_in_current             ; at 579E

; Standing: A jumps, B dashes, Down crouches out of the family; the current
; drifts him; a held direction walks, no ground starts a fall.
  org $57D4
stand_in_current_state:
  jump_or_dash_in_current
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jp nz, start_crouch
  call carry_at_body             ; at 57E8
  ld a, (w_current_dir)
  and a
  jp z, reset_player_to_standing
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  jr z, .floor
  bit 4, a                        ; Right
  ld a, 0
  jr z, .facing
  inc a
.facing:
  ld (w_player_facing), a
  jp walk_in_current
.floor:
  call probe_position_then_above  ; ground under the feet
  jr @ + 2                        ; spacer: what follows at its address
  and a
  jr @ + 2                        ; spacer: what follows at its address
  ret nz
  nop                             ; spacer: what follows at its address
  jr @ + 2                        ; spacer: what follows at its address
  jp fall_in_current_water

; The dash, then the family's dash state.
  org $5815
dash_in_current:
  call start_dash
  ld a, PLAYER_STATE_DASH_IN_CURRENT
  ld (w_player_state), a
  ret

; Back into the dash after its jump lands (of its own translation).
  org $581E
dash_on_in_current:
  call start_dash_state
  ld a, PLAYER_STATE_DASH_IN_CURRENT
  ld (w_player_state), a
  ret

; Walking: as standing, Down crawls; no direction held stands.
  org $5827
walk_in_current_state:
  jump_or_dash_in_current
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jp nz, start_crawl
  call animate_walking            ; at 583B
  call carry_at_body             ; at 583E
  ld a, (w_current_dir)
  and a
  jp z, start_walking_from_rest
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  jr z, stand_in_current
  call probe_position_then_above  ; ground under the feet
  and a
  ret nz
  jp fall_in_current_water

  org $5857
walk_in_current:
  enter_current_state PLAYER_STATE_WALK_IN_CURRENT
  ld a, 0
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ld (w_player_action), a
  end_with_frame_by_facing 3, 7

  org $589A
stand_in_current:
  enter_current_state PLAYER_STATE_STAND_IN_CURRENT
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ld (w_player_action), a
  end_with_frame_by_facing 0, 2

; The fall (from the first descending step) and the jump (from the arc's
; start) of state 0x2C; from 58F2 the arc goes on where it is.
  org $58DD
fall_in_current_water:
  ld a, $18
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  jr jump_in_current_keeping_arc
  org $58E9
jump_in_current:
  xor a
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
jump_in_current_keeping_arc:
  enter_current_state PLAYER_STATE_JUMP_IN_CURRENT
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  end_with_frame_by_facing $19, $1A
