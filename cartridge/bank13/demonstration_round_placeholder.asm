; PLACEHOLDER of the card game's demonstration round: its step table, with
; each step of its own advancing at once; its dispatcher ends the round at
; once until the round is built, so no test depends on these.

; Steps of the demonstration that are built with it, by their fixed addresses.
demo_fade_machine equ $5E8E       ; the captions' fade machine
demo_round_end equ $5447          ; the demonstration's last step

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

; PLACEHOLDER steps: each advances at once.
demo_step_placeholder macro address, name
  org address
name:
  jp next_state4_step
  endm

  demo_step_placeholder $52ED, demo_caption_1
  demo_step_placeholder $5307, demo_open_price_choice
  demo_step_placeholder $5312, demo_price_down
  demo_step_placeholder $531E, demo_price_up
  demo_step_placeholder $532A, demo_confirm_price
  demo_step_placeholder $5338, demo_close_price_choice
  demo_step_placeholder $5355, demo_pay_price
  demo_step_placeholder $5365, demo_caption_2
  demo_step_placeholder $537F, demo_show_target
  demo_step_placeholder $539C, demo_patch_slots_b
  demo_step_placeholder $53CF, demo_caption_3
  demo_step_placeholder $53EB, demo_lay_card_backs
  demo_step_placeholder $53F4, demo_cursor_right
  demo_step_placeholder $5401, demo_cursor_down
  demo_step_placeholder $540E, demo_cursor_left
  demo_step_placeholder $541B, demo_cursor_up
  demo_step_placeholder $5428, demo_show_reward_figure
