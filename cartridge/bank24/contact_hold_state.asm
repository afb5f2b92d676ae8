; State 0x84: an object holds the player after a contact. The low nibble of
; w_player_contact_phase is the phase the object reads: 4 while the player
; settles onto a block (a tile event then ends the form), then 1, 2 and 3 over
; the 56 frames of the timed phase, with frames 0, 1, 2 and then 9; in the hold
; frames 9 and 10 alternate every 8 frames until the object clears the byte or
; 40 such ticks have passed. Either way the drift state 0x85 follows.

DRIFT_ANIM_TABLE equ $53D2        ; states 0x84-0x8A
CONTACT_PHASE_SETTLING equ 4
TIMED_PHASE_STEPS equ $38
HOLD_TICKS equ $28
HOLD_FIRST_FRAME equ 9

  org $4251
contact_hold_state:
  ld a, (w_player_contact_phase)
  and $0F
  cp CONTACT_PHASE_SETTLING
  jr nz, .timed
  call probe_position_then_above
  and a
  jr z, .no_block
  ldh a, (h_query_y)
  ld (w_player_y), a
  ldh a, (h_query_y + 1)
  ld (w_player_y + 1), a
  ld hl, w_player_contact_phase
  ld a, (hl)
  and $F0
  or 1
  ld (hl), a
  jr .timed

.no_block:
  call probe_into_game_ram
  ld a, (w_player_tile_event)
  and a
  jr z, .band
  call reset_player_conditions
  ld hl, w_player_next_routine
  ld (hl), high(enter_water)
  inc hl
  ld (hl), low(enter_water)
  ld a, $10
  ld (w_flash_counter), a
  call start_player_transition
.band:
  band_change_down_and_return

; The timed phase: the hold once the step has reached 0x38, else one step. The
; branch order, the long jump and the zero gap (never run) keep the translated
; entry points where they expect instructions.
.timed:
  ld hl, w_player_anim_counter
  ld a, (hl)
  cp TIMED_PHASE_STEPS
  jr nz, .step
  ld a, (w_player_contact_phase)
  and a
  jp z, enter_drift_state
  ldh a, (h_frame_tick)
  and 7
  ret nz
  inc hl                           ; the tick byte
  inc (hl)
  ld a, (hl)
  cp HOLD_TICKS
  jr z, enter_drift_state
  ld a, (w_player_frame)
  cp HOLD_FIRST_FRAME
  jr z, .second_frame
  dec a
  ld (w_player_frame), a
  ret
  ds 2
.second_frame:
  ld a, HOLD_FIRST_FRAME + 1
  ld (w_player_frame), a
  ret

.next_phase:
  ld hl, w_player_contact_phase
  inc (hl)
  ld a, (w_player_frame)
  inc a
  ld (w_player_frame), a
.return:
  ret

.step:
  inc a
  ld (hl), a
  cp $23
  jr z, .next_phase
  cp $28
  jr z, .next_phase
  cp TIMED_PHASE_STEPS
  jr nz, .return
  ld a, HOLD_FIRST_FRAME
  ld (w_player_frame), a
  xor a
  ld (w_player_anim_counter + 1), a
  ret

; The entry of state 0x85, the drifting descent: the action pair (1, 1), the
; counters and the contact phase cleared, frame 5 facing right, else 6. The
; attribute and the box stay as they are.
  org $42F6
enter_drift_state:
  ld a, $85
  ld (w_player_state), a
  set_anim_table DRIFT_ANIM_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_contact_phase), a
  ld a, 1
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  ld a, 0
  ld (w_player_state_counter), a
  ld a, (w_player_facing)
  cp 1
  ld a, 6
  jp nz, .frame_chosen
  ld a, 5                          ; from 4329 the operand decodes as DEC B
.frame_chosen:
  ld (w_player_frame), a
  ret
