; The grid game's paid uncovering, one sub-step a frame: cell by cell on
; request (progress mode 0: 50 units paid two a frame before each cell, then
; the offer of another), or continuously (modes 1-3: each cell opened first
; and its 50 units paid one every second frame, until B, the ninth cell or a
; counter below 50).

; Mode 0's machine, one sub-step a frame: the sub-step's frame counted
; first, so a sub-step's first frame reads 1.
  org $5BB1
uncover_on_request:
  ld hl, w_state10_substep_timer
  inc (hl)
  ld a, (w_state10_substep)
  rst $28
; Its sub-steps by w_state10_substep.
  org $5BB9
uncover_on_request_steps:
  dw wait_presenter_still, set_cell_price, pay_cell_price, open_paid_cell
  dw wait_cell_opened, offer_after_cell, wait_presenter_still, wait_before_offer
  dw offer_another_cell

; Until the presenter's animation has ended.
  org $5BCB
wait_presenter_still:
  ld a, (w_actor1 + ACTOR_TIMER)
  and a
  ret nz
  jr next_uncovering_substep

; From frame 32 the cell's price of 50, paid from this frame on.
  org $5BD2
set_cell_price:
  substep_timer_at_least $20
  ld a, $50
  ld (w_price_due), a
  xor a
  ld (w_price_due + 1), a
  ld hl, w_state10_substep
  inc (hl)
; Two units a frame until the price is paid (its two bytes summed).
pay_cell_price:
  ld a, (w_price_due)
  ld hl, w_price_due + 1
  add (hl)
  jp nz, pay_two_units_from_total
  jp next_uncovering_substep

; The next sub-step from its first frame.
next_uncovering_substep:
  xor a
  ld (w_state10_substep_timer), a
  ld hl, w_state10_substep
  inc (hl)
  ret

; From frame 16 the next cell of the order opened.
open_paid_cell:
  substep_timer_at_least $10
  call uncover_next_cell
  jr next_uncovering_substep

; Until the opening animation has ended.
wait_cell_opened:
  ld a, (w_actor3 + ACTOR_TIMER)
  and a
  ret nz
  jr next_uncovering_substep

; From frame 16: on to the guess with a counter below 50 (the lower digit
; of its top byte and the next two looked at) or every cell open; else
; sound D4 and the presenter's prompt.
offer_after_cell:
  substep_timer_at_least $10
  ld a, (w_bcd_counter6)
  and $0F
  jp nz, .enough
  ld a, (w_bcd_counter6 + 1)
  and a
  jp nz, .enough
  ld a, (w_bcd_counter6 + 2)
  cp $50
  jp c, next_state10_step
.enough:
  ld a, (w_reveal_index)
  cp $80
  jp z, next_state10_step
  request_grid_sound_de $D4
  ld bc, $0504
  call set_grid_actor1_state
  jr next_uncovering_substep

; From frame 32.
wait_before_offer:
  substep_timer_at_least $20
  jr next_uncovering_substep

; The offer: B newly pressed goes on to the guess with the sub-steps cleared;
; A held (not only pressed, so holding it buys cell after cell) starts the
; next cell from sub-step 0; either answer sounds D5 and ends the presenter's
; prompt.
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

; Modes 1-3's machine, as mode 0's.
  org $5C7E
uncover_continuously:
  ld hl, w_state10_substep_timer
  inc (hl)
  ld a, (w_state10_substep)
  rst $28
; Its sub-steps by w_state10_substep.
  org $5C86
uncover_continuously_steps:
  dw introduce_continuous_uncovering, answer_introduction, wait_presenter_done, wait_before_paying
  dw pay_cells_continuously

; The presenter's introduction at ($4C, $88).
  org $5C90
introduce_continuous_uncovering:
  ld bc, $0408
  call set_grid_actor1_state
  place_grid_figure_by_a w_actor1, $4C, $88
  jp next_uncovering_substep

; On A or B, or once the introduction has ended: sound D4 and the presenter
; at ($79, $58).
answer_introduction:
  ld a, (w_joy_pressed)
  and 3
  jr nz, .answer
  ld a, (w_actor1 + ACTOR_TIMER)
  and a
  ret nz
.answer:
  request_counter_sound $D4
  ld bc, $0A04
  call set_grid_actor1_state
  place_grid_figure_by_a w_actor1, $79, $58
  jp next_uncovering_substep

; Until the presenter's animation has ended.
wait_presenter_done:
  ld a, (w_actor1 + ACTOR_TIMER)
  and a
  ret nz
  jp next_uncovering_substep

; From frame 32.
wait_before_paying:
  substep_timer_at_least $20
  jp next_uncovering_substep

; Every frame B ends the sequence once a cell has opened; on every second
; frame a unit of the price is paid, or, with the price paid and the cell's
; animation over, the next cell opened at a new price of 50 (the sequence
; ends after the ninth cell or with a counter below 50).
pay_cells_continuously:
  ld a, (w_reveal_index)
  and a
  jr z, .tick
  ld a, (w_joy_pressed)
  bit 1, a
  jr nz, end_continuous_uncovering
.tick:
  ldh a, (h_frame_tick)
  bit 0, a
  ret nz
  ld a, (w_price_due)
  ld hl, w_price_due + 1
  add (hl)
  jp nz, pay_price_unit_from_total
  ld a, (w_actor3 + ACTOR_TIMER)
  and a
  ret nz
  ld a, (w_reveal_index)
  cp $80
  jr z, end_continuous_uncovering
  call prepare_total_payment
  ld a, (w_reveal_index)
  cp $81
  jp z, end_continuous_uncovering
  call uncover_next_cell
  ret

; The rest of the price paid at once, sound D5, the presenter's closing
; animation, and on to the guess.
end_continuous_uncovering:
  call pay_whole_price_from_total
  request_counter_sound $D5
  ld bc, $0304
  call set_grid_actor1_state
  xor a
  ld (w_state10_substep_timer), a
  ld (w_state10_substep), a
  jp next_state10_step
