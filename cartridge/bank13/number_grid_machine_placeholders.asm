; PLACEHOLDERS of the grid game's step machines and small services that the
; demonstration's part of the bank replaces: each already does what its
; callers rely on. Tests that depend on them: NumberGridUncovering.*,
; NumberGridClosing.*, NumberGridResultsLayout.* and the program runs
; through a grid round.

; Mode 0's uncovering machine: the sub-step's frame counted, then its step.
  org $5BB1
uncover_on_request:
  ld hl, w_state10_substep_timer
  inc (hl)
  ld a, (w_state10_substep)
  rst $28

; Mode 0's offer: B goes on to the guess, A held starts another cell; either
; answer plays sound D5 and the presenter's closing animation.
  org $5C4B
offer_another_cell:
  ld a, (w_joy_pressed)
  bit 1, a
  jr z, .not_b
  ld hl, w_state10_step
  inc (hl)
  inc l
  xor a
  ld (hl), a                            ; the step's frame counter
  ld (w_state10_substep_timer), a
  ld (w_state10_substep), a
  jr .answered
.not_b:
  ld a, (w_joy_held)
  bit 0, a
  ret z
  xor a
  ld (w_state10_substep), a
  ld (w_state10_substep_timer), a
.answered:
  request_counter_sound $D5
  ld bc, $0304
  call set_grid_actor1_state
  ret

; Modes 1-3's uncovering machine.
  org $5C7E
uncover_continuously:
  ld hl, w_state10_substep_timer
  inc (hl)
  ld a, (w_state10_substep)
  rst $28
