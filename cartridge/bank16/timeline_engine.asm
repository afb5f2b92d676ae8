; The timeline engine of the closing screen: each closing section's frame
; routine runs its timeline, then the actors the timeline places. A timeline
; is a step list on w_timeline_step whose head counts w_timeline_timer first,
; so a step sees 1 on its first frame; a step that has done its work ends in
; next_timeline_step. The step lists of the four closing sections sit behind
; their heads; this file holds the heads and the steps they share: waits,
; the end, the window's opening and closing, the actors' palette fade-in and
; their exits. Nothing bounds a step number: every timeline ends in
; end_timeline, which repeats until the section end resets the timeline.

OBP1_LOW equ $49
ACTOR_PALETTE_DARK equ $FE
TIMELINE_EFFECT_ACTOR_PALETTE equ $0B
WINDOW_OPENING_WAIT equ $1E
WINDOW_CLOSING_WAIT equ $F0
FADE_IN_WAIT equ $5A

; The head of a timeline: its timer counted, then its step dispatched
; through the table that follows (8 bytes).
timeline_dispatch macro
  ld hl, w_timeline_timer
  inc (hl)
  ld a, (w_timeline_step)
  rst $28
  endm

; Returns while the timeline timer is below LIMIT (6 bytes).
timeline_wait_until macro limit
  ld a, (w_timeline_timer)
  cp limit
  ret c
  endm

; Returns while the window step's counter is below LIMIT (6 bytes).
window_wait_until macro limit
  ld a, (w_scene_timer)
  cp limit
  ret c
  endm

; The window step's head: w_scene_timer counted, then its sub-step dispatched
; on w_split_effect_step through the table that follows (8 bytes).
window_step_dispatch macro
  ld hl, w_scene_timer
  inc (hl)
  ld a, (w_split_effect_step)
  rst $28
  endm

; Closing section 1: actors 7, 8 and 9.
  org $721C
closing_section_1_frame:
  call closing_section_1_timeline
  call scene_actor7_figure
  call scene_actor8_figure
  jp scene_actor9_figure
closing_section_1_timeline:
  timeline_dispatch

; Holds of $96, $F0 and $78 frames, which leave w_timeline_phase and
; w_timeline_index alone; the first falls into the advance every step ends in: the next step,
; its timer from 0.
  org $7266
timeline_hold_96_frames:
  timeline_wait_until $96
next_timeline_step:
  ld hl, w_timeline_step
  inc (hl)
  inc hl
  ld (hl), 0
  ret

  org $72AA
timeline_hold_f0_frames:
  timeline_wait_until $F0
  jp next_timeline_step

; Actors 7, 8 and 9 glide out to the left while the text bands scroll apart;
; once the upper band's scroll has come round to 0 the actors go dark.
timeline_exit_left:
  ld hl, w_scene_actor_7 + 1
  call glide_actor_left
  ld hl, w_scene_actor_8 + 1
  call glide_actor_left
  ld hl, w_scene_actor_9 + 1
  call glide_actor_left
timeline_exit_bands:
  call glide_areas_and_blank_columns
  ld a, (w_raster_upper_scx)
  and a
  ret nz
  ld bc, ACTOR_PALETTE_DARK << 8
  call set_timeline_actor_palette
  jp next_timeline_step

  org $72FF
timeline_hold_78_frames:
  timeline_wait_until $78
  jp next_timeline_step

; Actors 7 and 8 glide out to the right, the bands as above.
timeline_exit_right:
  ld hl, w_scene_actor_7 + 1
  call glide_actor_right
  ld hl, w_scene_actor_8 + 1
  call glide_actor_right
  jp timeline_exit_bands

; The last step of every timeline: the section is done; the step repeats
; until the section end resets the timeline.
end_timeline:
  xor a
  ld (w_scene_busy), a
  ret

; The window opens: exactly $1E frames (the counter is 0 when the step
; begins), the raster chain armed, the split's opening moves, then cue 1.
open_timeline_window:
  window_step_dispatch
  dw .wait, arm_raster_chain, open_split, .opened
.wait:
  ld a, (w_scene_timer)
  cp WINDOW_OPENING_WAIT
  ret nz
  jp next_split_effect_step
.opened:
  ld a, 1
  ld (w_scene_cue), a
  jr finish_window_step

; The window closes: cue 0 and the closing moves prepared, $F0 frames with
; the bands scrolled off, the closing moves, the raster chain off.
close_timeline_window:
  window_step_dispatch
  dw start_window_closing, hold_window_closing, close_split
  dw switch_raster_chain_off, finish_window_step
start_window_closing:
  xor a
  ld (w_scene_cue), a
  jp prepare_split_closing
hold_window_closing:
  window_wait_until WINDOW_CLOSING_WAIT
  ld a, $20
  ld (w_raster_upper_scy), a
  ld a, $E0
  ld (w_raster_lower_scy), a
; Both bands' horizontal scroll and their layout back to 0.
reset_window_bands:
  xor a
  ld (w_raster_layout), a
  ld (w_raster_upper_scx), a
  ld (w_raster_lower_scx), a
  jp next_split_effect_step
finish_window_step:
  xor a
  ld (w_split_effect_step), a
  ld (w_scene_timer), a
  jp next_timeline_step

; The actors' palette fades in: a wait of $5A frames marked done in
; w_timeline_phase, then three lighter palettes on the frames 8, $10 and $18
; of the second phase. Every use finds the phase at 0.
fade_in_timeline_actors:
  ld a, (w_timeline_phase)
  and a
  ld a, (w_timeline_timer)
  jr nz, .fading
  cp FADE_IN_WAIT
  ret c
  xor a
  ld (w_timeline_timer), a
  inc a
  ld (w_timeline_phase), a
  ret
.fading:
  cp 8
  ret c
  jp z, set_timeline_actor_palette_dim  ; long form
  cp $10
  ret c
  jp z, set_timeline_actor_palette_mid  ; long form
  cp $18
  ret c
  call set_timeline_actor_palette_light
  xor a
  ld (w_timeline_phase), a
  jp next_timeline_step

; The actors' palette: B the monochrome model's OBP1, C the entry of the
; colour model's palette table for OBJ palette 4.
set_timeline_actor_palette_light:
  ld bc, $9203
  jr set_timeline_actor_palette
set_timeline_actor_palette_mid:
  ld bc, $E602
  jr set_timeline_actor_palette
set_timeline_actor_palette_dim:
  ld bc, $FA01
  jr @ + 2  ; spacer
set_timeline_actor_palette:
  ldh a, (h_kqv_flag)
  dec a
  jr nz, .monochrome
  ld a, c
  ld (w_kqv_effect_arg2), a
  ld a, TIMELINE_EFFECT_ACTOR_PALETTE
  ld (w_kqv_effect), a
  call run_colour_effect  ; long form of the tail jump
  ret
.monochrome:
  ld hl, w_vram_queue
  ld (hl), 1
  inc hl
  ld (hl), $FF
  inc hl
  ld (hl), OBP1_LOW
  inc hl
  ld (hl), b
  inc hl
  ld (hl), $80
  ret

; Closing sections 2 and 3: actors 7 and 8.
  org $73DC
closing_section_2_frame:
  call closing_section_2_timeline
  call scene_actor7_figure
  jp scene_actor8_figure
closing_section_2_timeline:
  timeline_dispatch

  org $74D9
closing_section_3_frame:
  call closing_section_3_timeline
  call scene_actor7_figure
  jp scene_actor8_figure
closing_section_3_timeline:
  timeline_dispatch

; Closing section 4: actors 7, 8 and 9.
  org $75F1
closing_section_4_frame:
  call closing_section_4_timeline
  call scene_actor7_figure
  call scene_actor8_figure
  jp scene_actor9_figure
closing_section_4_timeline:
  timeline_dispatch

; Section 4's window closing: as above, but the upper band stays scrolled
; one line short of $10 for the step after it.
  org $77D9
close_timeline_window_scrolled:
  window_step_dispatch
  dw start_window_closing, .wait, close_split, .finish
.wait:
  window_wait_until WINDOW_CLOSING_WAIT
  ld a, $10
  ld (w_raster_upper_scy), a
  ld (w_raster_lower_scy), a
  jp reset_window_bands
.finish:
  ld a, 2
  ld (w_raster_irq_request), a
  dec a
  ld (w_raster_mode), a
  ld hl, w_raster_upper_scy
  dec (hl)
  jp finish_window_step
