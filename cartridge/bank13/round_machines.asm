; The round machines of game state 4 that the play steps run: each counts the
; frames of its step and dispatches on w_state4_step; the steps return to the
; caller of the machine.

  org $4D0D
run_card_round:
  ld hl, w_state4_step_timer
  inc (hl)
  ld a, (w_state4_step)
  rst $28

  org $51FF
run_too_few_units:
  ld hl, w_state4_step_timer
  inc (hl)
  ld a, (w_state4_step)
  rst $28

  org $525D
run_card_demo_round:
  ld hl, w_state4_step_timer
  inc (hl)
  ld a, (w_state4_step)
  rst $28
