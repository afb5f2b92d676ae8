; STAND-IN for the timeline engine's heads and shared steps and for the script
; primitives that the closing sections' timelines reach, until their sources
; land: each head counts the frame and dispatches on the timeline step, each
; step does the least a timeline needs to go on (the window steps post their
; cue, the end clears the section flag and repeats, the placers return, every
; other step advances at once).

; The timeline advance: the next step, its frame counter from 0.
  org $726C
next_timeline_step:
  ld hl, w_timeline_step
  inc (hl)
  inc hl
  ld (hl), 0
  ret

standin_timeline_head macro address
  org address
  ld hl, w_timeline_timer
  inc (hl)
  ld a, (w_timeline_step)
  rst $28
  endm

  standin_timeline_head $7228
  standin_timeline_head $73E5
  standin_timeline_head $74E2
  standin_timeline_head $75FD

standin_advancing_step macro address
  org address
  jp next_timeline_step
  endm

  standin_advancing_step section_opening_preset_60
  standin_advancing_step band_layout_1
  standin_advancing_step band_layout_2
  standin_advancing_step timeline_wait_1e
  standin_advancing_step timeline_wait_3c
  standin_advancing_step timeline_wait_5a
  standin_advancing_step timeline_wait_78
  standin_advancing_step write_text_page_9d
  standin_advancing_step write_text_page_9c
  standin_advancing_step timeline_wait_96_frames
  standin_advancing_step timeline_wait_f0_frames
  standin_advancing_step exit_actors_left
  standin_advancing_step timeline_wait_78_frames
  standin_advancing_step exit_actors_right
  standin_advancing_step fade_in_actor_palette

  org place_actors_7_8_low
  ret
  org place_actors_7_8_high
  ret

  org end_timeline
  xor a
  ld (w_scene_busy), a
  ret

  org open_section_window
  ld a, 1
  ld (w_scene_cue), a
  jp next_timeline_step

  org close_section_window
  xor a
  ld (w_scene_cue), a
  jp next_timeline_step

  org close_section_window_scrolled
  xor a
  ld (w_scene_cue), a
  jp next_timeline_step
