; PLACEHOLDERS of the grid game's step machines and small services that the
; demonstration's part of the bank replaces: each already does what its
; callers rely on. Tests that depend on them: NumberGridClosing.*,
; NumberGridResultsLayout.* and the program runs through a grid round.

; w_actor7 on the level's mark; HL is left on the mark's position (Y, X).
  org $5A33
place_mark_figure:
  ld a, (w_level)
  add a
  ld hl, level_mark_positions
  ld e, a
  ld d, 0
  add hl, de
  ld a, (hl+)
  ld (w_actor7), a
  ld a, (hl-)
  ld (w_actor7 + 1), a
  ret

; The screen is done.
  org $5ADC
end_number_grid_screen:
  xor a
  ld (w_screen_activity), a
  ret

; The level-already-won screen's machine: a frame of the slide while one
; runs, the step's frame counted, then its step.
  org $5D2D
run_grid_won_level_steps:
  ld a, (w_scroll_slide)
  and a
  call nz, slide_background
  ld hl, w_state10_step_timer
  inc (hl)
  ld a, (w_state10_step)
  rst $28
