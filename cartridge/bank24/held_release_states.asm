; The drift form ends while an object holds the player (states 0x89, 0x8A) or
; without one (0x8B). State 0x8A answers the holding object through the phase
; in the low nibble of w_player_link_phase (its high nibble, the object's kind
; bits, kept by every write): 5 waits for the object, which sets 6 once it has
; taken the player; 6 and 7 each show a frame for 8 frames; any other phase is
; the last step. State 0x8B steps through the same frames by its own counter.
; Both end with the form cleared, through state 0x98 to the standing reset.

LINK_PHASE_WAITING equ 5
LINK_PHASE_TAKEN equ 6
LINK_PHASE_LOWERED equ 7
LINK_PHASE_LET_GO equ 8
ANIM_DRIFT equ $53D2            ; the drift form's frames 2, 1, 0
BOX_TOP_DRIFT equ $F8           ; -8
BOX_LEFT_DRIFT equ $F5          ; -11
BOX_RIGHT_DRIFT equ $0B         ; +11

; One frame more of the 8-frame step timer (the tick byte); returns until it
; reaches 8, then restarts it at 0 (HL on it, A 0).
count_eight_frame_step macro
  ld hl, w_player_anim_counter + 1
  ld a, (hl)
  inc a
  ld (hl), a
  cp 8
  ret c
  xor a
  ld (hl), a
  endm

; The low nibble of w_player_link_phase := PHASE, the high nibble kept.
set_link_phase macro phase
  ld a, (w_player_link_phase)
  and $F0
  or phase
  ld (w_player_link_phase), a
  endm

; w_player_frame := FRAME.
set_frame macro frame
  ld a, frame
  ld (w_player_frame), a
  endm

; The form cleared (with its sound), then state 0x98 and afterwards the
; standing reset.
end_drift_form macro
  call reset_player_conditions
  store_high_first w_player_next_routine, reset_player_to_standing
  jp start_player_transition
  endm

; State 0x89, one frame: the entry of state 0x8A.
  org $4531
held_entry_state:
  set_link_phase LINK_PHASE_WAITING
  ld a, $8A
  ld (w_player_state), a
  set_anim_table ANIM_DRIFT
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld a, 1
  ld (w_object_pass_hold), a
  ld a, BOX_TOP_DRIFT
  ld (w_player_hitbox + HITBOX_TOP), a
  ld a, BOX_BOTTOM
  ld (w_player_hitbox + HITBOX_BOTTOM), a
  ld a, BOX_LEFT_DRIFT
  ld (w_player_hitbox + HITBOX_LEFT), a
  ld a, BOX_RIGHT_DRIFT
  ld (w_player_hitbox + HITBOX_RIGHT), a
  set_frame 2
  ret

; State 0x8A. Nothing on the player's side times out phase 5.
held_state:
  ld a, (w_player_link_phase)
  and $0F
  cp LINK_PHASE_WAITING
  ret z
  cp LINK_PHASE_TAKEN
  jr z, .taken
  cp LINK_PHASE_LOWERED
  jr z, .lowered
  jr .let_go
.taken:
  set_frame 1
  count_eight_frame_step
  set_link_phase LINK_PHASE_LOWERED
  set_frame 0
  ret
.lowered:
  count_eight_frame_step
  set_link_phase LINK_PHASE_LET_GO
  set_anim_table ANIM_STAND
  end_with_frame_by_facing 0, 2
; Phase 8, or any phase the object left that is not 5-7.
.let_go:
  count_eight_frame_step
  end_drift_form

; State 0x8B, by its step in w_player_state_counter (0 at entry).
released_state:
  ld a, (w_player_state_counter)
  dec a
  jr z, .second_step
  dec a
  jr z, .last_step
  set_frame 1
  count_eight_frame_step
  ld hl, w_player_state_counter
  inc (hl)
  set_frame 0
  ret
.second_step:
  count_eight_frame_step
  ld hl, w_player_state_counter
  inc (hl)
  set_anim_table ANIM_STAND
  end_with_frame_by_facing 0, 2
.last_step:
  count_eight_frame_step
  ld (w_player_state_counter), a
  end_drift_form
