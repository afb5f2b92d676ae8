; Game state 3, the level: one routine of the sub-state table per frame, from
; the card before the level to the steps after it.

; Sub-state routines of the home bank.
FADE_OUT equ $1B13
FADE_OUT_FAST equ $1B06
FADE_IN equ $1DB4
FADE_IN_FAST equ $1DA1
RESTART_GAME equ $16CA
CARD_SETUP equ $109A          ; far call 22:4000
CARD_STEP equ $10AE           ; far call 22:40CB
SAVE_MARKS equ $0BD2          ; far call 21:4E06
SAVE_WAIT equ $0B68           ; far call 21:5131

  org $4000
run_level_substate:
  ld a, (w_game_substate)
  rst $28
  dw FADE_OUT, card_step_first, RESTART_GAME, RESTART_GAME                   ; 00
  dw RESTART_GAME, RESTART_GAME, RESTART_GAME, RESTART_GAME
  dw RESTART_GAME, CARD_SETUP, FADE_IN, CARD_STEP         ; 08
  dw FADE_OUT, set_up_level, RESTART_GAME, RESTART_GAME
  dw FADE_IN, play_below_10, FADE_OUT, change_area                          ; 10
  dw chain_frame, RESTART_GAME, RESTART_GAME, RESTART_GAME
  dw RESTART_GAME, RESTART_GAME, RESTART_GAME, RESTART_GAME                 ; 18
  dw RESTART_GAME, RESTART_GAME, RESTART_GAME, RESTART_GAME
  dw FADE_IN, play_vertical, FADE_OUT, change_area                          ; 20
  dw chain_frame, RESTART_GAME, RESTART_GAME, RESTART_GAME
  dw RESTART_GAME, RESTART_GAME, RESTART_GAME, RESTART_GAME                 ; 28
  dw RESTART_GAME, RESTART_GAME, RESTART_GAME, RESTART_GAME
  dw FADE_IN, play_free, FADE_OUT, change_area                              ; 30
  dw chain_frame, RESTART_GAME, RESTART_GAME, RESTART_GAME
  dw RESTART_GAME, RESTART_GAME, RESTART_GAME, RESTART_GAME                 ; 38
  dw RESTART_GAME, RESTART_GAME, RESTART_GAME, RESTART_GAME
  dw FADE_IN, play_fixed_screen, FADE_OUT, change_area                      ; 40
  dw chain_frame, RESTART_GAME, RESTART_GAME, RESTART_GAME
  dw RESTART_GAME, RESTART_GAME, RESTART_GAME, RESTART_GAME                 ; 48
  dw RESTART_GAME, RESTART_GAME, RESTART_GAME, RESTART_GAME
  dw FADE_OUT, set_up_level_end_screen, FADE_IN, run_level_tally            ; 50
  dw RESTART_GAME, FADE_OUT, build_save_screen, FADE_IN_FAST
  dw SAVE_MARKS, FADE_OUT_FAST, save_progress_record, FADE_IN_FAST        ; 58
  dw SAVE_WAIT, leave_level_state

; Sub-state 1: straight on to the card's set-up; 2-8 are never entered.
CARD_SETUP_SUBSTATE equ $09
card_step_first:
  ld a, CARD_SETUP_SUBSTATE
  ld (w_game_substate), a
  ret
