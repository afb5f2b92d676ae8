; State 0x0C, of its own translation: twenty frames in the exit, with the step
; sound at the first and the 17th; from the 20th on every frame stops the sound
; and moves the level on a sub-state (the counter is never held), and an exit
; that returns to a stored place also keeps the scroll and moves the game on.
  org $490C
pass_exit_state:
  ld hl, w_player_anim_counter
  inc (hl)
  ld a, (hl)
  cp 1
  jr z, .step_sound
  cp $11
  jr z, .step_sound
  cp $14
  ret c
  xor a
  ld (w_anim_tiles_delay), a
  call stop_all_sound             ; at 4920, where the level's code knows it
  ld hl, w_game_substate          ; 4923
  inc (hl)
  ld a, (w_exit_restore_flag)
  and a
  ret z
  ldh a, (h_scroll_y)
  ld (w_saved_scroll_y), a
  ldh a, (h_scroll_x)
  ld (w_saved_scroll_x), a
  ld a, (w_game_substate)
  ld (w_resume_substate), a
  ld hl, w_game_state
  inc (hl)
  xor a
  ld (w_game_substate), a
  ret
.step_sound:
  ld a, 0
  ldh (h_sfx_request), a          ; at 4947, where other code resumes
  ld a, SFX_EXIT_STEP
  ldh (h_sfx_request + 1), a
  ret
