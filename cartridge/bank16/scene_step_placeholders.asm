; PLACEHOLDERS of the scenes' own steps, until the scenes are built: each
; ends at once as its section would, a section before a new screen through
; next_scene_step_with_screen, one before the closing split through
; next_scene_step_without_tiles, a closing section by ending its timeline
; and the section; the fade steps with a figure only fade, the act openings
; only open the split. Tests that run into them: none beyond the layout of
; the step lists (scene_sequencer_steps_and_raster_layout_test.cpp).

; Sections before a change of screen.
  org $5796
scene3_act_1:
  jp next_scene_step_with_screen
  org $57C0
scene3_act_2:
  org $53CD
scene2_section_1:
  jp next_scene_step_with_screen

; Sections before the closing split.
  org $57DF
scene3_act_3:
  org $5448
scene2_section_2:
  jp next_scene_step_without_tiles

; Act openings: the opening split alone.
  org $5BE7
scene4_act_1_opening:
  org $578D
scene3_act_1_opening:
  jp split_opening

; Fades with the figures drawn or the view scrolling: the fade alone.
  org $57D6
scene3_fade_in_with_figure:
  org $543F
scene2_fade_in_with_figure:
  jp fade_in_from_black

; Closing sections.
closing_section_placeholder macro
  xor a
  ld (w_scene_busy), a
  jp end_scene_section
  endm

  org $5AA4
scene3_closing_section_1:
  closing_section_placeholder
  org $5AAD
scene3_closing_section_2:
  closing_section_placeholder
  org $5AB9
shared_closing_section_3:
  closing_section_placeholder
  org $5ED3
scene4_closing_section_1:
  closing_section_placeholder
  org $5EE2
scene4_closing_section_2:
  closing_section_placeholder
  org $5EEA
scene4_closing_section_3:
  closing_section_placeholder
  org $5EF2
scene4_closing_section_4:
  org $5652
scene2_closing_section_1:
  closing_section_placeholder
  org $565E
scene2_closing_section_2:
  closing_section_placeholder
  org $566A
scene2_closing_section_3:
  closing_section_placeholder
  org $5673
scene2_closing_section_4:
  closing_section_placeholder
