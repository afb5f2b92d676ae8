; The grid game's demonstration, one script step a frame: up to four captions
; (each faded in, held until A or B and faded out), five cells opened and paid
; for with the real payments, the marker moved over the digits 0 to 8 as the
; guess, and the result sequence of a correct guess. The progress mode chooses
; the variant; the first caption shows only when the progress record asked for
; the demonstration (w_demo_pending 1), not after Start.

DEMO_CAPTION_SOUND equ $D4
DEMO_VERDICT_SOUND equ $DC

; The caption figure w_actor5 in state STATE at Y, X.
grid_demo_caption macro state, y, x
  ld bc, state << 8
  call set_grid_actor5_state
  place_grid_figure_by_a w_actor5, y, x
  endm

; The script's step counted, then the step of w_state10_step.
  org $5D74
run_number_grid_demo:
  ld hl, w_state10_step_timer
  inc (hl)
  ld a, (w_state10_step)
  rst $28
number_grid_demo_script:
  dw wait_state10_64_frames, show_first_demo_caption, demo_fade_machine
  dw show_demo_caption_1, demo_fade_machine, run_first_demo_cells
  dw wait_state10_32_frames, show_demo_caption_2, demo_fade_machine
  dw run_further_demo_cells, wait_state10_32_frames, show_demo_caption_3
  dw demo_fade_machine, start_demo_guess, wait_state10_64_frames
  dw step_demo_guess_right, wait_state10_16_frames, step_demo_guess_right
  dw wait_state10_16_frames, step_demo_guess_right, wait_state10_16_frames
  dw step_demo_guess_right, wait_state10_16_frames, step_demo_guess_right
  dw wait_state10_16_frames, step_demo_guess_right, wait_state10_16_frames
  dw step_demo_guess_right, wait_state10_16_frames, step_demo_guess_right
  dw wait_state10_64_frames
  dw confirm_guess_sound, open_remaining_covers, wait_covers_still
  dw sound_demo_verdict, branch_on_guess, start_reward_picture
  dw show_grid_reward_picture, start_reward_song, start_reward_loop
  dw wait_before_climb, climb_reward_figure, wait_state10_64_frames
  dw end_number_grid_demo

; Caption 4, shown only for a demonstration the progress record asked for.
  org $5DD4
show_first_demo_caption:
  ld a, (w_demo_pending)
  cp 1
  jr nz, skip_next_demo_step
  ld bc, $0400
  call set_grid_actor5_state
  place_grid_figure w_actor5, $7C, $58
  jp start_demo_caption

  org $5DEC
show_demo_caption_1:
  grid_demo_caption 1, $6C, $58
; The caption's sound, then the caption's fade from its start.
start_demo_caption:
  xor a
  ldh (h_sfx_request), a
  ld a, DEMO_CAPTION_SOUND
  ld (h_sfx_request + 1), a             ; long form
; The fade's and the sub-steps' counters cleared, the state-4 step advanced
; (the state-4 demonstration's fade ends here too), then the next step.
end_demo_caption:
  xor a
  ld (w_demo_fade_timer), a
  ld (w_demo_fade_step), a
  ld (w_state10_substep_timer), a
  ld (w_state10_substep), a
  call next_state4_step
  jp next_state10_step

; The first paid cells by the progress mode: 0 cell 8 on its own, 1 and 2 all
; five cells.
  org $5E17
run_first_demo_cells:
  ld a, (w_progress_mode)
  and 3
  rst $28
  dw uncover_demo_cell_8, uncover_demo_cells_shown, uncover_demo_cells_shown

; Caption 2, left out in mode 1.
  org $5E23
show_demo_caption_2:
  ld a, (w_progress_mode)
  cp 1
  jr z, skip_next_demo_step
  grid_demo_caption 2, $82, $54
  jp start_demo_caption

; The next script step skipped.
skip_next_demo_step:
  ld hl, w_state10_step
  inc (hl)
  jp next_state10_step

; Mode 0's four further cells; modes 1 and 2 have opened all five already.
  org $5E44
run_further_demo_cells:
  ld a, (w_progress_mode)
  and 3
  rst $28
  dw uncover_demo_cells_after, next_state10_step, next_state10_step

  org $5E50
show_demo_caption_3:
  grid_demo_caption 3, $6C, $58
  jp start_demo_caption

; The guess starts at digit 0.
  org $5E63
start_demo_guess:
  xor a
  ld (w_chosen_number), a
  call place_digit_marker
  jp next_state10_step

; One digit on, as a Right press moves it.
  org $5E6D
step_demo_guess_right:
  ld a, PAD_RIGHT
  call move_digit_marker_by
  jp next_state10_step

; From frame 12 the verdict's sound; no level bit is set.
  org $5E75
sound_demo_verdict:
  state10_timer_at_least $0C
  xor a
  ldh (h_sfx_request), a
  ld a, DEMO_VERDICT_SOUND
  ld (h_sfx_request + 1), a             ; long form
  jp next_state10_step

; The screen is done and the demonstration counted as shown.
  org $5E86
end_number_grid_demo:
  xor a
  ld (w_screen_activity), a
  ld (w_demo_pending), a
  ret

; Modes 1 and 2: each cell opened first, then its 50 units paid one a frame.
  org $5F45
uncover_demo_cells_shown:
  ld hl, w_state10_substep_timer
  inc (hl)
  ld a, (w_state10_substep)
  rst $28
  dw open_demo_cell_8_unpaid, pay_demo_cell_unit, open_demo_cell_5_unpaid
  dw pay_demo_cell_unit, open_demo_cell_9_unpaid, pay_demo_cell_unit
  dw open_demo_cell_1_unpaid, pay_demo_cell_unit, open_demo_cell_7_unpaid
  dw pay_demo_cell_unit, next_state10_step

; CELL's bit of w_cell_mask cleared, the cell's number in A: cells 1-8 are
; bits 0-7 of its first byte, cell 9 (CELL_BYTE 1, CELL_BIT 0) bit 0 of the
; second.
uncover_demo_cell_bit macro cell, cell_byte, cell_bit
  ld hl, w_cell_mask + cell_byte
  res cell_bit, (hl)
  ld a, cell
  endm

; A cell opened, then its price of 50 to pay.
open_demo_cell_unpaid macro cell, cell_byte, cell_bit
  uncover_demo_cell_bit cell, cell_byte, cell_bit
  jp open_demo_cell_then_price
  endm

  org $5F63
open_demo_cell_8_unpaid:
  uncover_demo_cell_bit 8, 0, 7
; Cell A opened at its place, then the price of 50.
open_demo_cell_then_price:
  ld (w_cell_current), a
  call open_current_cell
  ld a, $50
  ld (w_price_due), a
  xor a
  ld (w_price_due + 1), a
  jp next_uncovering_substep

; A unit a frame while the price is due (its two bytes summed), then the
; cell's opening seen to its end.
pay_demo_cell_unit:
  ld a, (w_price_due)
  ld hl, w_price_due + 1
  add (hl)
  jp nz, pay_price_unit_from_total
  ld a, (w_actor3 + ACTOR_TIMER)
  and a
  ret nz
  jp next_uncovering_substep

open_demo_cell_5_unpaid:
  open_demo_cell_unpaid 5, 0, 4
open_demo_cell_9_unpaid:
  open_demo_cell_unpaid 9, 1, 0
open_demo_cell_1_unpaid:
  open_demo_cell_unpaid 1, 0, 0
open_demo_cell_7_unpaid:
  open_demo_cell_unpaid 7, 0, 6

; Mode 0's first cell: 32 frames, 50 units paid two a frame, then cell 8.
  org $5FB6
uncover_demo_cell_8:
  ld hl, w_state10_substep_timer
  inc (hl)
  ld a, (w_state10_substep)
  rst $28
  dw set_cell_price, pay_cell_price, open_demo_cell_8_paid, wait_demo_cell_opened
  dw next_state10_step

; A paid cell opened.
open_demo_cell_paid macro cell, cell_byte, cell_bit
  uncover_demo_cell_bit cell, cell_byte, cell_bit
  jp open_demo_cell
  endm

open_demo_cell_8_paid:
  uncover_demo_cell_bit 8, 0, 7
; Cell A opened at its place.
open_demo_cell:
  ld (w_cell_current), a
  call open_current_cell
  jp next_uncovering_substep

; Until the opening animation has ended.
wait_demo_cell_opened:
  ld a, (w_actor3 + ACTOR_TIMER)
  and a
  ret nz
  jp next_uncovering_substep

; Mode 0's further cells 5, 9, 1 and 7, each bought as the first.
  org $5FE0
uncover_demo_cells_after:
  ld hl, w_state10_substep_timer
  inc (hl)
  ld a, (w_state10_substep)
  rst $28
  dw set_cell_price, pay_cell_price, open_demo_cell_5_paid, wait_demo_cell_opened
  dw set_cell_price, pay_cell_price, open_demo_cell_9_paid, wait_demo_cell_opened
  dw set_cell_price, pay_cell_price, open_demo_cell_1_paid, wait_demo_cell_opened
  dw set_cell_price, pay_cell_price, open_demo_cell_7_paid, wait_demo_cell_opened
  dw next_state10_step

open_demo_cell_5_paid:
  open_demo_cell_paid 5, 0, 4
open_demo_cell_9_paid:
  open_demo_cell_paid 9, 1, 0
open_demo_cell_1_paid:
  open_demo_cell_paid 1, 0, 0
open_demo_cell_7_paid:
  open_demo_cell_paid 7, 0, 6
