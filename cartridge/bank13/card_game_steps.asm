; Game state 4's sub-state machine: the d-pad repeat, then the step of
; w_game_substate through the list below; the steps return straight to the
; far call. A round screen is built at sub-state 2, a demonstration at 9; the
; closing steps hand back to the level.

  org $4C03
run_card_game_step:
  call repeat_dpad
  ld a, (w_game_substate)
  rst $28
card_game_steps:
  dw next_substate                     ; 0
  dw fade_out
  dw set_up_round_screen
  dw fade_in_card_game
  dw play_card_game                    ; 4
  dw close_card_game
  dw leave_card_game
  dw wait_after_card_game_start
  dw fade_out                          ; 8
  dw set_up_counter_screen
  dw fade_in_card_game
  dw play_card_game_demo
  dw close_card_game                   ; 12
  dw fade_out
  dw restore_card_game_counter
  dw fade_in_card_game
  dw play_card_game_won_level          ; 16
  dw close_card_game
  dw leave_card_game

fade_in_card_game:
  call fade_in
  jr draw_card_game_figures

; The round machine, or the too-few sequence once the set-up or the round has
; said so; on the level-already-won screen B leaves at once.
play_card_game:
  ld a, (w_screen_activity)
  cp 3
  call nz, run_card_round
  ld a, (w_screen_activity)
  cp 3
  call z, run_too_few_units
  call draw_card_game_figures
  ld a, (w_screen_alt_tiles)
  cp 2
  jr nz, .until_done
  ld a, (w_joy_pressed)
  and PAD_B
  jr z, .until_done
  xor a
  ldh (h_sfx_request), a
  ld a, $13
  ldh (h_sfx_request + 1), a
  jp next_screen_substate
.until_done:
  ld a, (w_screen_activity)
  and a
  ret nz
  jp next_screen_substate

; Every step's figures, cards and price marker of the frame.
draw_card_game_figures:
  call run_card_actor2
  call run_card_actor3
  call draw_dealt_cards
  call run_card_actor5
  call run_card_actor4
  call end_sprite_frame
  call blink_price_marker
  ret

close_card_game:
  call draw_card_game_figures
  close_after_frames $28

  org $4C8F
leave_card_game:
  jp keep_level_end

; 64 frames from the first one on which the figure's animation has ended.
wait_after_card_game_start:
  wait_after_start draw_card_game_figures, w_actor2

; The demonstration round; Start skips it unless a figure is still moving.
play_card_game_demo:
  call run_card_demo_round
  ld a, (w_actor3 + ACTOR_STATE)
  ld (w_demo_actor_state), a
  call draw_card_game_figures
  ld a, (w_actor5 + ACTOR_TIMER)
  and a
  jr nz, .until_done
  ld a, (w_demo_actor_state)
  cp 2
  jr z, .until_done
  ld a, (w_joy_pressed)
  bit 3, a                             ; Start
  jr z, .until_done
  ld a, $FF
  ld (w_music_request), a
  xor a
  ld (w_music_request + 1), a
  ldh (h_sfx_request), a
  ld a, $13
  ldh (h_sfx_request + 1), a
  ld a, $FF
  ld (w_price_blink_mode), a
  jp next_screen_substate
.until_done:
  ld a, (w_screen_activity)
  and a
  ret nz
  jp next_screen_substate

; The counter the demonstration lent over, then a round screen again.
  org $4CED
restore_card_game_counter:
  ld a, (w_counter_backup)
  ld (w_bcd_counter3 + 1), a
  ld a, (w_counter_backup + 1)
  ld (w_bcd_counter3), a
  ld a, 2
  ld (w_game_substate), a
  ret

play_card_game_won_level:
  call run_level_won_steps
  call draw_card_game_figures
  ld a, (w_screen_activity)
  and a
  ret nz
  jp next_screen_substate
