; State 0x85, the drifting descent of the drift form: the player sways along
; a 40-frame speed curve while sinking, turns at walls and at the end of each
; cycle, settles into state 0x86 on the ground and loses the form to a tile
; event. The state counter is the position on the curve; the value read
; before it moves indexes both speed tables.

DRIFT_CYCLE equ $28
DRIFT_WALL_RETURN equ $22       ; from here the curve sinks no more

  org $432E
drifting_descent_state:
  call pick_drifting_frame
  ld a, (w_player_state_counter)
  ld e, a
  inc a
  ld (w_player_state_counter), a
  ld d, 0
  ld hl, drift_sideways_speeds
  add hl, de
  ld b, (hl)
  ld a, (w_player_facing)
  and a
  jr z, .sway_left
  call move_player_right
  jr .swayed
.sway_left:
  call move_player_left
.swayed:
  ld a, (w_player_state_counter)
  cp DRIFT_CYCLE
  jr nc, .cycle_end
  call probe_facing_side
  and a
  jr z, .sink
  request_sound $03
  ld a, (w_player_facing)
  xor 1
  ld (w_player_facing), a
  ld a, DRIFT_WALL_RETURN
  ld (w_player_state_counter), a
  ret

; The facing is kept while its direction is held, else it turns.
.cycle_end:
  ld a, (w_player_facing)
  and a
  ld a, PAD_LEFT
  jr z, .direction_chosen
  ld a, PAD_RIGHT
.direction_chosen:
  ld b, a
  ld hl, w_joy_held
  ld a, (hl)
  and b
  jr z, .turn
.next_cycle:
  ld a, 0
  ld (w_player_state_counter), a
  ret
.turn:
  ld a, (w_player_facing)
  xor 1
  ld (w_player_facing), a
  jr .next_cycle

; The step's sinking speed sits at the counter's old value.
.sink:
  ld a, (w_player_state_counter)
  ld e, a
  ld d, 0
  ld hl, drift_sinking_speeds - 1
  add hl, de
  ld b, (hl)

  call move_player_down
  call probe_position_then_above_2
  and a
  jr nz, .landed
  call probe_into_game_ram
  ld a, (w_player_tile_event)
  and a
  jr z, .band
  call reset_player_conditions
  ld a, high(enter_water)
  ld (w_player_next_routine), a
  ld a, low(enter_water)
  ld (w_player_next_routine + 1), a
  ld a, $10
  ld (w_flash_counter), a
  call start_player_transition
; Only a band below the view's is followed here.
.band:
  band_change_down_and_return

; On the ground: the Y the probe found, the view's band followed either way,
; and the resting state.
  org $43DB
.landed:
  ld a, (h_query_y)
  ld (w_player_y), a
  ld a, (h_query_y + 1)
  ld (w_player_y + 1), a
  xor a
  ldh (h_sfx_request), a
  ld a, $25
  ldh (h_sfx_request + 1), a
  ld a, (w_level_kind)
  cp $10
  jr nc, .settled
  call player_band
  ld a, (w_view_band)
  cp c
  jr z, .settled
  jr c, .band_up
  call start_band_change_down
  jr .settled
.band_up:

  call start_band_change_up
.settled:
  xor a
  ld (w_object_pass_hold), a
; falls into the resting state's entry at 440C

; The speed curve: sinking pixels, then sideways pixels, per frame.
  org $6E07
drift_sinking_speeds:
  db 4, 2, 1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 2, 1, 1
  db 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0
drift_sideways_speeds:
  db 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 2, 2, 2
  db 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 3, 2, 1, 1, 1
