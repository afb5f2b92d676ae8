; Game state 10's sub-state machine, as state 4's: the d-pad repeat, then the
; step of w_game_substate. Its closing steps return to the level through
; return_to_level.

  org $544C
run_number_grid_step:
  call repeat_dpad
  ld a, (w_game_substate)
  rst $28
number_grid_steps:
  dw next_substate                     ; 0
  dw fade_out
  dw set_up_round_screen
  dw fade_in_number_grid
  dw play_number_grid                  ; 4
  dw close_number_grid
  dw return_to_level
  dw fade_in_number_grid
  dw play_number_grid_too_few          ; 8
  dw close_number_grid_screen
  dw return_to_level
  dw wait_after_number_grid_start
  dw fade_out                          ; 12
  dw set_up_counter_screen
  dw fade_in_number_grid
  dw play_number_grid_demo
  dw close_number_grid_screen          ; 16
  dw fade_out
  dw restore_number_grid_counter
  dw fade_in_number_grid
  dw play_number_grid_won_level        ; 20
  dw close_number_grid_screen
  dw return_to_level

; PLACEHOLDER of the fade-in step, which the screen's drawing joins later: the
; fade alone.
fade_in_number_grid:
  jp fade_in

; PLACEHOLDERS of the state-10 steps that the grid game's rounds replace: each
; advances at once. Tests that depend on them: CounterScreenSteps.* and the
; program runs past a level end (they pass game state 10).
  org $5488
play_number_grid:
  jp next_screen_substate

  org $54BF
close_number_grid:
  jp next_screen_substate

  org $54D0
play_number_grid_too_few:
  jp next_screen_substate

  org $54E0
close_number_grid_screen:
  jp next_screen_substate

  org $54F6
wait_after_number_grid_start:
  jp next_screen_substate

; The demonstration is shown once: without it a pending one would be built
; again after every restore.
  org $5512
play_number_grid_demo:
  xor a
  ld (w_demo_pending), a
  jp next_screen_substate

; The counter the demonstration lent over, then a round screen again.
  org $5557
restore_number_grid_counter:
  ld a, (w_counter_backup)
  ld (w_bcd_counter6 + 2), a
  ld a, (w_counter_backup + 1)
  ld (w_bcd_counter6 + 1), a
  ld a, (w_counter_backup + 2)
  ld (w_bcd_counter6), a
  ld a, 2
  ld (w_game_substate), a
  ret

  org $5614
play_number_grid_won_level:
  jp next_screen_substate
