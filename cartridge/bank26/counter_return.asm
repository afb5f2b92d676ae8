; Back from the counter screen of game state 4 to the level: outside progress
; mode 2 the progress totals are brought up to date and, once all three have
; reached 100 (each high byte 1), w_progress_flags becomes 1; then game state 3
; goes on at the step after the play step it left (12, 22, 32 or 42). Any other
; step restarts the game.
TOTAL_4_HIGH equ w_progress_totals
TOTAL_1_HIGH equ w_progress_totals + 2
TOTAL_2_HIGH equ w_progress_totals + 4
PROGRESS_COMPLETE equ 1
GAME_STATE_LEVEL equ 3

  org $406A
return_from_counter_screen:
  ld a, (w_progress_mode)
  cp PROGRESS_MODE_COMPLETE
  jr z, .level_state
  call total_progress
  ld hl, TOTAL_2_HIGH
  ld a, (hl)
  ld hl, TOTAL_4_HIGH
  and (hl)
  ld hl, TOTAL_1_HIGH
  and (hl)
  jr z, .level_state
  ld a, PROGRESS_COMPLETE
  ld (w_progress_flags), a
.level_state:
  ld a, GAME_STATE_LEVEL
  ld (w_game_state), a
  ld hl, w_level_resume_substate
  ld a, (hl)
  cp $12
  jr z, .resume
  cp $22
  jr z, .resume
  cp $32
  jr z, .resume
  cp $42
  jr z, .resume
  jp soft_reset
.resume:
  ld (w_game_substate), a
  ret
