; Game state 16, once a frame with bank 28 mapped: the overlay step, then,
; unless a panel runs, the step of w_game_substate through the table below.
; Indices 12-15 and 29-31 are never stored; they restart the cartridge.

  org $4000
game_state_16:
  call overlay_step
  ld a, (w_overlay_step)
  and a
  ret nz
  call game_state_16_step
  ret

  org $400C
game_state_16_step:
  ld a, (w_game_substate)
  rst $28
game_state_16_steps:
  dw fade_out                          ; 0
  dw menu_set_up
  dw fade_in
  dw menu_step
  dw fee_tally                         ; 4
  dw fade_out
  dw play_screen_set_up
  dw fade_in
  dw turn_set_up                       ; 8
  dw play_step
  dw pause_after_miss
  dw pause_after_clear
  dw impossible_step                   ; 12
  dw impossible_step
  dw impossible_step
  dw impossible_step
  dw fee_refused_step                  ; 16
  dw fade_out
  dw set_up_save_screen
  dw fade_in_fast
  dw run_timed_step                    ; 20
  dw fade_out_fast
  dw save_progress
  dw fade_in_fast
  dw wait_for_button_step              ; 24
  dw save_sequence_end
  dw fade_out
  dw back_to_menu_set_up
  dw menu_left_step                    ; 28
  dw impossible_step
  dw impossible_step
  dw impossible_step
  dw fade_out                          ; 32
  dw second_screen_set_up
  dw fade_in
  dw second_screen_wait
