; The normal round of the card game, one step a frame: the cards shown and
; put away, the choice to play, the price chosen and paid, the new deal, the
; target drawn, the look, the pick, the reveal and the reward.

; The round's steps by w_state4_step.
  org $4D15
normal_round_steps:
  dw turn_shown_cards_down, wait_cards_still, hide_cards, wait_actor2_then_32_frames
  dw choose_to_play, lay_card_backs, patch_slots_a, wait_state4_32_frames
  dw remove_cards, wait_to_offer_price, wait_actor2_then_32_frames, open_price_choice
  dw choose_price, close_price_choice, wait_state4_32_frames, pay_price
  dw deal_cards, patch_slots_a, draw_target, wait_state4_32_frames
  dw lower_target, send_actor2_to_cards, wait_actor2_still, turn_cards_up
  dw wait_cards_still, look_at_cards, wait_cards_still, wait_state4_32_frames
  dw put_cursor_on_slot_1, move_cursor_until_a, take_pick, turn_picked_card
  dw wait_actor2_then_32_frames, sound_verdict, wait_state4_32_frames, turn_cards_up
  dw go_to_target_slot, blink_target_card, wait_state4_32_frames, sound_match
  dw jump_target_away, wait_state4_32_frames, turn_cards_down, wait_actor2_still
  dw wait_state4_32_frames, store_win, wait_state4_32_frames, start_reward_animation
  dw show_reward_picture, show_reward_figure, wait_state4_32_frames, raise_reward_figure
  dw wait_state4_32_frames, end_state4_machine

; On frame 40 the shown cards turn face down, sound D2.
  org $4D81
turn_shown_cards_down:
  ld a, (w_state4_step_timer)
  cp $28
  ret nz
  ld bc, $0406
  call set_actor1_state
  request_counter_sound $D2
  jp next_state4_step

; From frame 32: no card drawn, w_actor2's animation, sound D4.
  org $4DA0
hide_cards:
  ld a, (w_state4_step_timer)
  cp $20
  ret c
  ld bc, $0000
  call set_actor1_state
  ld bc, $0A04
  call set_card_actor2_state
  request_counter_sound $D4
  jp next_state4_step

; Start: the demonstration; B: leave unpaid; A: play. Each answer plays
; sound C7 and w_actor2's closing animation.
stop_counter_music macro
  ld a, $FF
  ld (w_music_request), a
  ld a, 0
  ld (w_music_request + 1), a
  endm

  org $4DD1
choose_to_play:
  ld a, (w_joy_pressed)
  bit 3, a
  jr z, .not_start
  request_counter_sound $C7
  stop_counter_music
  ld a, 7
  ld (w_game_substate), a
  ld a, 1
  ld (w_screen_alt_tiles), a
  xor a
  ld (w_scene_timer), a
  ld bc, $0804
  call set_card_actor2_state
  ret
.not_start:
  bit 1, a
  jr z, .not_b
  request_counter_sound $C7
  stop_counter_music
  ld bc, $0804
  call set_card_actor2_state
  jp end_state4_machine
.not_b:
  rra
  ret nc
  xor a
  ldh (h_sfx_request), a
  ld a, $C7
  ldh (h_sfx_request + 1), a
  ld bc, $0804
  call set_card_actor2_state
  jp next_state4_step

; After w_actor2's animation: eight card backs.
  org $4E30
lay_card_backs:
  ld a, (w_actor2 + 4)
  and a
  ret nz
  ld bc, $0100
  call set_actor1_state
  xor a
  ld (w_screen_scratch), a
  ld a, 8
  ld (w_reveal_index), a
  jp next_state4_step

; A slot patch: 27 bytes queued as one VBlank write list.
SLOT_PATCH_SIZE equ 27

queue_slot_patch macro
  ld a, 1
  ld (w_vram_queue), a
  ld de, w_vram_queue + 1
  call copy_short
  ld a, $80
  ld (de), a
  endm

; The patch of PICTURE for slot n in frame n of the step; after slot 8 the
; step advances.
patch_slots_in_order macro picture
  ld a, (w_screen_scratch)
  inc a
  ld (w_screen_scratch), a
  ld c, a
  ld hl, picture
  ld b, SLOT_PATCH_SIZE
  dec c
  jr z, .found
.next_record:
  ld a, b
  call add_a_to_hl
  dec c
  jr nz, .next_record
.found:
  queue_slot_patch
  ld a, (w_screen_scratch)
  cp 8
  ret nz
  xor a
  ld (w_screen_scratch), a
  jp next_state4_step
  endm

  org $4E47
patch_slots_a:
  patch_slots_in_order slot_picture_a

; The cards go one every 8 frames, slot 8 first, sound D3.
  org $4E7A
remove_cards:
  ld a, (w_reveal_index)
  and a
  jp z, next_state4_step
  ld a, (w_state4_step_timer)
  cp 8
  ret nz
  ld hl, w_reveal_index
  dec (hl)
  xor a
  ld (w_state4_step_timer), a
  request_counter_sound $D3
  ret

; On A or frame 64: sound D4, w_actor2's animation.
  org $4E98
wait_to_offer_price:
  ld a, (w_joy_pressed)
  bit 0, a
  jr nz, .offer
  ld a, (w_state4_step_timer)
  cp $40
  ret nz
.offer:
  request_counter_sound $D4
  ld bc, $0104
  call set_card_actor2_state
  jp next_state4_step

; The marker starts blinking, the pointer appears.
  org $4EB6
open_price_choice:
  ld hl, w_price_blink_mode
  ld (hl), 1
  call place_price_pointer
  jp next_state4_step

; Up/Down choose; A takes a price the counter covers, sound C7.
choose_price:
  call move_price_choice
  ld a, (w_joy_pressed)
  bit 0, a
  ret z
  call can_pay_price
  and a
  ret z
  request_counter_sound $C7
  call load_price_due
  ld bc, $0804
  call set_card_actor2_state
  jp next_state4_step

; Once the marker shows its normal tile: the row patch, the blink held, the
; pointer hidden, the new faces taken from w_reveal_order.
close_price_choice:
  ld a, (w_price_blink_tile)
  bit 4, a
  ret nz
  call queue_price_row
  ld a, $FF
  ld (w_price_blink_mode), a
  ld bc, $0000
  call set_card_actor4_state
  ld hl, w_reveal_order
  ld de, w_card_faces
  ld b, 8
  call copy_short
  jp next_state4_step

; One unit a frame, the rest at once on A; at 0000 no card is drawn.
  org $4F05
pay_price:
  ld hl, w_price_due
  ld a, (hl+)
  add (hl)
  jr nz, .pay
  xor a
  ld (w_reveal_index), a
  ld bc, $0000
  call set_actor1_state
  jp next_state4_step
.pay:
  ld a, (w_joy_pressed)
  bit 0, a
  jp nz, pay_whole_price
  jp pay_price_unit

; Slot picture B slot by slot in the order of w_card_order, one every 8
; frames with sound D3; then eight card backs.
  org $4F27
deal_cards:
  ld a, (w_reveal_index)
  cp 8
  jr nz, .deal
  ld bc, $0100
  call set_actor1_state
  xor a
  ld (w_screen_scratch), a
  jp next_state4_step
.deal:
  ld a, (w_state4_step_timer)
  cp 8
  ret nz
  request_counter_sound $D3
  ld a, (w_reveal_index)
  ld hl, w_card_order
  call add_a_to_hl
  ld c, (hl)
  ld hl, slot_picture_b - SLOT_PATCH_SIZE
  ld b, SLOT_PATCH_SIZE
.next_record:
  ld a, b
  call add_a_to_hl
  dec c
  jr nz, .next_record
  queue_slot_patch
  ld hl, w_reveal_index
  inc (hl)
  xor a
  ld (w_state4_step_timer), a
  ret

; The target value 1-8 from DIV, shown by w_actor3.
  org $4F7F
draw_target:
  ldh a, (rDIV)
  and 7
  inc a
  ld (w_hidden_number), a
  ld bc, $0100
  call set_card_actor3_state
  jp next_state4_step

; w_actor3 down one pixel every other frame to Y $50, sound D0 every 20
; frames, DD on arrival.
lower_target:
  ld hl, w_target_sfx_timer
  ld de, $00D0
  ld b, 20
  call repeat_sound_request
  ld a, (w_state4_step_timer)
  bit 0, a
  ret nz
  ld hl, w_actor3
  inc (hl)
  ld a, (hl)
  cp $50
  ret nz
  request_counter_sound $DD
  jp next_state4_step

; From frame 40: w_actor2's animation at Y $2E, X $58.
send_actor2_to_cards:
  ld a, (w_state4_step_timer)
  cp $28
  ret c
  ld bc, $0308
  call set_card_actor2_state
  ld a, $2E
  ld (w_actor2), a
  ld a, $58
  ld (w_actor2 + 1), a
  jp next_state4_step

; All cards turn face up, sound D1.
  org $4FD5
turn_cards_up:
  ld bc, $0206
  call set_actor1_state
  request_counter_sound $D1
  jp next_state4_step

; The look time of the price paid, then the cards turn face down, sound D2.
look_at_cards:
  ld a, (w_price_choice)
  ld hl, look_times
  call add_a_to_hl
  ld b, (hl)
  ld a, (w_state4_step_timer)
  cp b
  ret c
  ld bc, $0406
  call set_actor1_state
  request_counter_sound $D2
  jp next_state4_step

; Frames of the look by price: 50, 100, 200.
look_times:
  db 14, 34, 82

; The grid cursor beside slot 1.
put_cursor_on_slot_1:
  ld hl, w_actor4
  ld (hl), $62
  inc hl
  ld (hl), $2C
  ld a, 1
  ld (w_chosen_number), a
  ld bc, $0304
  call set_card_actor4_state
  jp next_state4_step

; The cursor moves; A picks.
move_cursor_until_a:
  call move_grid_cursor
  ld a, (w_joy_pressed)
  bit 0, a
  ret z
  jp next_state4_step

; On the last frame of a cursor pair: the cursor freezes, sound C7, w_actor2
; to the picked slot with its face.
take_pick:
  ld a, (w_actor4 + 4)
  cp 1
  ret nz
  ld a, (w_actor4 + 6)
  srl a
  ld b, a
  ld c, 0
  call set_card_actor4_state
  call place_actor2_on_chosen
  call face_under_cursor
  ld (w_card_picked), a
  request_counter_sound $C7
  ld bc, $0400
  call set_card_actor2_state
  jp next_state4_step

; On frame 32 the picked card turns, sound D1.
turn_picked_card:
  ld a, (w_state4_step_timer)
  cp $20
  ret nz
  ld bc, $0508
  call set_card_actor2_state
  request_counter_sound $D1
  jp next_state4_step

; Sound DC on a match, D7 otherwise.
sound_verdict:
  ld a, (w_hidden_number)
  ld b, a
  ld a, (w_card_picked)
  cp b
  jr nz, .miss
  request_counter_sound $DC
  jp next_state4_step
.miss:
  request_counter_sound $D7
  jp next_state4_step

; Once the cards are still: w_actor2 to the first slot showing the target.
go_to_target_slot:
  ld a, (w_actor1 + 4)
  and a
  ret nz
  xor a
  ld (w_screen_scratch + 1), a
  ld c, a
  ld hl, w_card_faces
  ld a, (w_hidden_number)
  ld b, a
.find:
  inc c
  ld a, (hl+)
  cp b
  jr nz, .find
  ld a, c
  ld (w_chosen_number), a
  call place_actor2_on_chosen
  call face_under_cursor
  jp next_state4_step

; The target's card between frame 0 and its face every 10 frames, five
; times; then the figures hidden.
  org $50B0
blink_target_card:
  ld a, (w_state4_step_timer)
  cp 10
  ret nz
  xor a
  ld (w_state4_step_timer), a
  ld a, (w_actor2 + 6)
  cp 7
  jr z, .face_shown
  ld bc, $0700
  call set_card_actor2_state
  ret
.face_shown:
  ld bc, $0400
  call set_card_actor2_state
  ld hl, w_screen_scratch + 1
  inc (hl)
  ld a, (hl)
  cp 5
  ret nz
  ld bc, $0000
  call set_card_actor4_state
  ld bc, $0000
  call set_card_actor2_state
  xor a
  ld (w_chosen_number), a
  ld (w_jump_index), a
  jp next_state4_step

; Sound D0 on a match.
  org $50EE
sound_match:
  ld a, (w_hidden_number)
  ld b, a
  ld a, (w_card_picked)
  cp b
  jr nz, .advance
  request_counter_sound $D0
.advance:
  jp next_state4_step

; On a match w_actor3 jumps away along its arc; else the next pause is
; skipped.
jump_target_away:
  ld a, (w_hidden_number)
  ld b, a
  ld a, (w_card_picked)
  cp b
  jr z, .jump
  ld hl, w_state4_step
  inc (hl)
  jp next_state4_step
.jump:
  ld a, (w_jump_index)
  ld hl, target_jump_arc
  call add_a_to_hl
  ld a, (hl)
  cp $80
  jr nz, .move
  ld bc, $0000
  call set_card_actor3_state
  jp next_state4_step
.move:
  ld b, a
  ld hl, w_actor3
  ld a, (hl)
  add b
  ld (hl+), a
  ld a, (hl)
  sub 2
  ld (hl), a
  ld hl, w_jump_index
  inc (hl)
  ret

; The Y steps of the jump: they sum to 0; $80 ends it.
  org $5146
target_jump_arc:
  db $FE, $FE, $FE, $FE, $FE, $FE, $FE, $FE
  db $FF, $FF, $FF, $FF, $FF, $FF, $FF, $FF
  db $FF, $00, $FF, $00, $FF, $00, $FF, $00
  db $00, $01, $00, $01, $00, $01, $00, $01
  db $01, $01, $01, $01, $01, $01, $01, $01
  db $02, $02, $02, $02, $02, $02, $02, $02
  db $80

; All cards turn face down, sound D2.
turn_cards_down:
  ld bc, $0406
  call set_actor1_state
  request_counter_sound $D2
  jp next_state4_step

; No match: the round ends. A match: the level's reward bit.
store_win:
  ld a, (w_hidden_number)
  ld b, a
  ld a, (w_card_picked)
  cp b
  jp nz, end_state4_machine
  ld a, 1
  ld (w_level_bit1_set), a
  call set_level_bit1
  ld a, 2
  ld (w_screen_activity), a
  jp next_state4_step

; From frame 30: the reward figure at Y $3E, X $58, song $011A.
  org $51CA
show_reward_figure:
  show_reward_figure_as $0604

; w_actor3 up one pixel every other frame to Y $24.
raise_reward_figure:
  ld a, (w_state4_step_timer)
  bit 0, a
  ret nz
  ld hl, w_actor3
  dec (hl)
  ld a, (hl)
  cp $24
  ret nz
  jp next_state4_step
