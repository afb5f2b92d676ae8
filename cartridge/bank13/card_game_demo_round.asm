; The card game's demonstration round: three captions explain the phases, the
; price and grid cursors move by themselves, and a round is played through to
; the reward. The script buys price 1 (100 units) and picks slot 1, which
; shows face 1 = the target, so every demonstration ends in a match; it never
; stores the level's win.

  org $5265
demonstration_round_steps:
  dw wait_state4_64_frames, demo_caption_1, demo_fade_machine, demo_open_price_choice
  dw wait_state4_64_frames, demo_price_down, wait_state4_16_frames, demo_price_down
  dw wait_state4_16_frames, demo_price_up, wait_state4_16_frames, demo_price_up
  dw wait_state4_16_frames, demo_price_down, wait_state4_64_frames, demo_confirm_price
  dw demo_close_price_choice, wait_state4_64_frames, demo_pay_price, wait_state4_32_frames
  dw demo_caption_2, demo_fade_machine, demo_show_target, patch_slots_a
  dw lower_target, wait_state4_64_frames, turn_cards_up, wait_cards_still
  dw look_at_cards, wait_cards_still, wait_state4_64_frames, demo_patch_slots_b
  dw demo_caption_3, demo_fade_machine, demo_lay_card_backs, patch_slots_a
  dw wait_state4_16_frames, put_cursor_on_slot_1, wait_state4_64_frames, demo_cursor_right
  dw wait_state4_16_frames, demo_cursor_right, wait_state4_16_frames, demo_cursor_right
  dw wait_state4_16_frames, demo_cursor_down, wait_state4_16_frames, demo_cursor_left
  dw wait_state4_16_frames, demo_cursor_left, wait_state4_16_frames, demo_cursor_left
  dw wait_state4_16_frames, demo_cursor_up, wait_state4_64_frames, take_pick
  dw turn_picked_card, wait_actor2_then_32_frames, sound_verdict, wait_state4_32_frames
  dw sound_match, jump_target_away, start_reward_animation, show_reward_picture
  dw demo_show_reward_figure, raise_reward_figure, wait_state4_64_frames, demo_round_end

; Caption STATE of w_actor5 at Y, X, with the caption sound D4.
demo_caption macro state, y, x
  ld bc, state << 8
  call set_card_actor5_state
  ld hl, w_actor5
  ld (hl), y
  inc hl
  ld (hl), x
  request_counter_sound $D4
  jp next_state4_step
  endm

; The price choice moved as by the pressed bits INPUT.
demo_price_choice macro input
  ld a, (w_price_choice)
  ld b, a
  ld a, input
  call move_price_choice_by
  jp next_state4_step
  endm

; The grid cursor moved as by the pressed bits INPUT.
demo_grid_cursor macro input
  ld a, (w_chosen_number)
  dec a
  ld b, a
  ld a, input
  call move_grid_cursor_by
  jp next_state4_step
  endm

  org $52ED
demo_caption_1:
  demo_caption 1, $5C, $60

; The marker blinks and the pointer appears, as in the normal round.
  org $5307
demo_open_price_choice:
  ld hl, w_price_blink_mode
  ld (hl), 1
  call place_price_pointer
  jp next_state4_step

  org $5312
demo_price_down:
  demo_price_choice $80

  org $531E
demo_price_up:
  demo_price_choice $40

; The price taken without a check that the counter covers it.
  org $532A
demo_confirm_price:
  request_counter_sound $C7
  call load_price_due
  jp next_state4_step

; Once the marker shows its normal tile: the row patch, the blink held, the
; pointer and the caption hidden. The faces stay 1-8.
  org $5338
demo_close_price_choice:
  ld a, (w_price_blink_tile)
  bit 4, a
  ret nz
  call queue_price_row
  ld a, $FF
  ld (w_price_blink_mode), a
  ld bc, $0000
  call set_card_actor4_state
  call set_card_actor5_state
  jp next_state4_step

; One unit a frame; A does not pay the rest at once here.
  org $5355
demo_pay_price:
  ld hl, w_price_due
  ld a, (hl+)
  or (hl)
  jp nz, pay_price_unit
  jp next_state4_step

  org $5365
demo_caption_2:
  demo_caption 2, $80, $58

; Target 1 and eight card backs.
  org $537F
demo_show_target:
  ld a, 1
  ld (w_hidden_number), a
  ld bc, $0100
  call set_card_actor3_state
  ld a, 8
  ld (w_reveal_index), a
  call set_actor1_state
  xor a
  ld (w_screen_scratch), a
  jp next_state4_step

  org $539C
demo_patch_slots_b:
  patch_slots_in_order slot_picture_b

; Once the cards stand still: no card drawn, caption 3 where caption 2 stood.
  org $53CF
demo_caption_3:
  ld a, (w_actor1 + ACTOR_TIMER)
  and a
  ret nz
  ld bc, $0000
  call set_actor1_state
  ld bc, $0300
  call set_card_actor5_state
  request_counter_sound $D4
  jp next_state4_step

  org $53EB
demo_lay_card_backs:
  ld bc, $0100
  call set_actor1_state
  jp next_state4_step

  org $53F4
demo_cursor_right:
  demo_grid_cursor $10

  org $5401
demo_cursor_down:
  demo_grid_cursor $80

  org $540E
demo_cursor_left:
  demo_grid_cursor $20

  org $541B
demo_cursor_up:
  demo_grid_cursor $40

; From frame 30: the reward figure in its fixed state 5 at Y $3E, X $58,
; song $011A.
  org $5428
demo_show_reward_figure:
  show_reward_figure_as $0500

; The round's end.
  org $5447
demo_round_end:
  xor a
  ld (w_screen_activity), a
  ret
