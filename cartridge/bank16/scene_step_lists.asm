; The step lists of the six scenes: set-up, fade-out, first screen, settle,
; fade-in, opening split, the scene's own sections with the fades and loads
; of its further screens, closing split, pause, the closing screen and its
; four closing sections, the final section and the exit to game state 12.

; The scene's step for w_game_substate.
scene_steps macro
  ld a, (w_game_substate)
  rst $28
  endm

; The steps from the set-up to the fade-in of the first screen.
first_screen_steps macro
  dw next_substate, scene_fade_out, first_scene_screen_load, settle_before_fade_in, fade_in_from_black
  endm

; Fade-out, settle, the loader of the scene's next screen and settle.
next_screen_steps macro
  dw fade_out_to_dark, settle_before_screen_load, load_first_scene_screen, settle_before_fade_in
  endm

; From the closing split to the fade-in of the closing screen.
closing_screen_steps macro
  dw split_closing, scene_pause, fade_out_to_dark, settle_before_screen_load, load_closing_scene_screen
  dw settle_before_fade_in, fade_in_from_black
  endm

; The final section and the exit.
last_steps macro
  dw run_final_section_step, end_scene
  endm

  org $4EB5
scene_1_steps:
  scene_steps
  first_screen_steps
  dw split_opening, scene1_section_1
  next_screen_steps
  dw fade_in_from_black, scene1_section_2
  closing_screen_steps
  dw closing_section_1, closing_section_2, scene1_closing_section_3, closing_section_4
  last_steps

  org $5395
scene_2_steps:
  scene_steps
  first_screen_steps
  dw split_opening, scene2_section_1
  next_screen_steps
  dw scene2_fade_in_with_figure, scene2_section_2
  closing_screen_steps
  dw scene2_closing_section_1, scene2_closing_section_2, scene2_closing_section_3, scene2_closing_section_4
  last_steps

  org $5749
scene_3_steps:
  scene_steps
  first_screen_steps
  dw scene3_act_1_opening, scene3_act_1
  next_screen_steps
  dw fade_in_from_black, scene3_act_2
  next_screen_steps
  dw scene3_fade_in_with_figure, scene3_act_3
  closing_screen_steps
  dw scene3_closing_section_1, scene3_closing_section_2, shared_closing_section_3, closing_section_4
  last_steps

  org $5BA3
scene_4_steps:
  scene_steps
  first_screen_steps
  dw scene4_act_1_opening, scene4_act_1
  next_screen_steps
  dw scene4_fade_in_scrolling, scene4_act_2
  dw scene4_fade_out_scrolling, settle_before_screen_load, load_first_scene_screen, settle_before_fade_in
  dw scene4_fade_in_with_figure, scene4_act_3
  closing_screen_steps
  dw scene4_closing_section_1, scene4_closing_section_2, scene4_closing_section_3, scene4_closing_section_4
  last_steps

  org $60B1
scene_5_steps:
  scene_steps
  first_screen_steps
  dw split_opening, scene5_section
  closing_screen_steps
  dw closing_section_1, closing_section_2, shared_closing_section_3, closing_section_4
  last_steps

  org $631E
scene_6_steps:
  scene_steps
  first_screen_steps
  dw scene6_opening, scene6_section_1
  next_screen_steps
  dw fade_in_from_black, scene6_section_2
  closing_screen_steps
  dw closing_section_1, closing_section_2, scene6_closing_section_3, closing_section_4
  last_steps
