; Scene 2's own steps: the first screen's section, in which two figures rise
; and come back down while a third answers with a sound, the view scrolls
; right and actor 4 wobbles, falls, bounces and leaves to the right; the
; second screen's fade-in and section, in which the player figure plays two
; animations; and the four closing sections with their scripts.

; The repeated sound request: HL = its frame counter, DE = the sound, B = the
; period. Requests at once when the counter is 0, or when it still reads B - 1
; or more after counting down (a longer period left it high); the counter
; then restarts at B - 1.
  org $5381
request_sound_every:
  ld a, (hl)
  and a
  jr z, .request
  dec a
  ld (hl), a
  inc a
  cp b
  ret c
.request:
  dec b
  ld (hl), b
  ld hl, h_sfx_request
  ld (hl), d
  inc hl
  ld (hl), e
  ret
  ds 2, 0                     ; unused

; Sound effect EFFECT requested (8 bytes).
scene2_sound macro effect
  ld hl, h_sfx_request
  ld (hl), 0
  inc hl
  ld (hl), effect
  endm

; Section 1's frame: the script, actor 6, actor 0 with its trail while it is
; shown, actors 3 and 4, then the end with a change of screen.
  org $53CD
scene2_section_1:
  call scene2_section_1_script
  call scene_actor6_walker
  ld a, (w_scene_actor_0 + SCENE_REC_STATE)
  and a
  call nz, draw_actor0_with_trail
  call scene_actor3_once
  call scene_actor4_loop

; The second screen's fade-in with the player figure animated and drawn.
  org $543F
scene2_fade_in_with_figure:
  call fade_in_from_black
  call run_scene_player
  jp end_sprite_frame

; Section 2's frame: the script and the player figure, then the end without
; a change of screen.
scene2_section_2:
  call scene2_section_2_script
  call run_scene_player

  org $5464
scene2_section_2_script:
  scene_script_head
  dw scene_script_wait_40, scene2_figure_pose, scene2_wait_exactly_b4, scene2_wait_exactly_78
  dw end_scene_script

  org $547F
scene2_figure_pose:
  ld a, (w_script_timer)
  cp $5A
  ret c
  ld bc, $2A04
  jp start_player_animation

; Waits that end only on the frame the counter reads exactly their length.
scene2_wait_exactly_b4:
  ld a, $B4
.test:
  ld hl, w_script_timer
  cp (hl)
  ret nz
  jp next_scene_script_state
scene2_wait_exactly_78:
  ld a, $78
  jr scene2_wait_exactly_b4.test

scene2_section_1_script:
  scene_script_head
  dw scene_script_wait_40, scene2_first_riser, scene2_rise_until_still, scene2_second_riser
  dw scene2_rise_until_out, scene2_wait_3c, scene2_place_descenders, scene_descend_actors_0_and_6
  dw scene_descend_actor0, scene_script_wait_40, scene2_scroll_to_60, scene_script_wait_20
  dw scene2_wobble_actor4, scene2_fall_actor4, scene2_bounce_actor4, scene2_actor4_leaves
  dw scene_script_wait_40, end_scene_script

; Actor 6 rises; actor 3 plays its animation once with effect $07.
scene2_first_riser:
  ld bc, $0108
  call set_scene_actor6_walker
.answer:
  ld bc, $010C
  call set_scene_actor3_once
.sound:
  scene2_sound $07
  jp next_scene_script_state

; Until actor 3's animation has ended (its frame timer reads 0).
scene2_rise_until_still:
  ld hl, w_scene_actor_6
  call move_scene_up_left
  ld a, (w_scene_actor_3 + SCENE_REC_TIMER)
  and a
  ret nz
  jp next_scene_script_state

; From frame $10 actor 0 rises too, and actor 3 answers again.
scene2_second_riser:
  ld hl, w_scene_actor_6
  call move_scene_up_left
  ld a, (w_script_timer)
  cp $10
  ret c
  ld bc, $0108
  call set_scene_actor0_walker
  ld bc, $010C
  call set_scene_actor3_once
  jr scene2_first_riser.sound

; Both rise until actor 0 reads y $F8, above the view; then both hidden.
scene2_rise_until_out:
  ld hl, w_scene_actor_6
  call move_scene_up_left
  ld hl, w_scene_actor_0
  call move_scene_up_left
  ld a, (w_scene_actor_0)
  cp $F8
  ret nz
  ld bc, 0
  call set_scene_actor6_walker
  call set_scene_actor0_walker
  jp next_scene_script_state
  ds 1, 0                     ; unused

scene2_wait_3c:
  scene_script_wait_until $3C

scene2_place_descenders:
  scene1_place_pair $08, $40, $F8, $48

; The view right until it reads $60. On the frames the scroll rests the
; result is the odd frame tick, never $60.
  org $558F
scene2_scroll_to_60:
  call scroll_scene_right_slowly
  cp $60
  ret nz
  jp next_scene_script_state

; Actor 4 wobbles for $40 frames, then its fall starts from x $D0.
  org $55A1
scene2_wobble_actor4:
  call scene2_actor4_wobble_step
  ld a, (w_script_timer)
  cp $40
  ret c
  xor a
  ld (w_actor4_motion_count), a
  ld a, $D0
  ld (w_scene_actor_4 + 1), a
  jp next_scene_script_state

; Effect $22 every 16 frames; actor 4's x to $D1 and $CF by turns, every 8.
scene2_actor4_wobble_step:
  ld hl, w_actor4_sound_timer
  ld de, $0022
  ld b, $10
  call request_sound_every
  ld hl, w_actor4_motion_count
  ld a, (hl)
  inc (hl)
  and $0F
  jr nz, .left
  ld a, $D1
  ld (w_scene_actor_4 + 1), a
  ret
.left:
  cp 8
  ret nz
  ld a, $CF
  ld (w_scene_actor_4 + 1), a
  ret
  ds 1, 0                     ; unused

; Right every 2nd frame and down ever faster until y reaches $55, where it
; lands with effect $46 and its bounce starts.
scene2_fall_actor4:
  ld hl, w_scene_actor_4 + 1
  call scene_byte_up_every_2nd
  ld hl, w_scene_actor_4
  call scene_fall
  cp $55
  ret c
  ld a, $55
  ld (hl), a
  scene2_sound $46
  ld a, scene2_bounce_steps_end - scene2_bounce_steps
  ld (w_actor4_motion_count), a
  jp next_scene_script_state

; Right every 2nd frame through the bounce; then actor 4 walks on.
scene2_bounce_actor4:
  ld hl, w_scene_actor_4 + 1
  call scene_byte_up_every_2nd
  ld hl, w_scene_actor_4
  ld de, scene2_bounce_steps_end
  ld c, 0
  call motion_step
  and a
  ret nz
  ld bc, $0210
  call set_scene_actor4_loop
  jp next_scene_script_state

; The bounce: up, slowing, and back down to where it started.
scene2_bounce_steps:
  db -3, -3, -2, -2, -2, -1, -1, -1, -1, -1, 0, -1, 0, 0
  db 0, 0, 1, 0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3
scene2_bounce_steps_end:

; Off to the right with effect $0B every 12 frames, hidden at x $20 (wrapped).
scene2_actor4_leaves:
  ld hl, w_actor4_sound_timer
  ld de, $000B
  ld b, $0C
  call request_sound_every
  ld hl, w_scene_actor_4 + 1
  call scene_byte_up_every_2nd
  ld a, (hl)
  cp $20
  ret nz
  ld bc, 0
  call set_scene_actor4_loop
  jp next_scene_script_state

; The closing sections: raster machine or drift, timeline, script, then the
; movers of actors 4 and 5 and the section end; the last one runs actor 3.
scene2_closing_section_1:
  call raster_machine_band_at_48
  call closing_section_1_frame
  call scene2_closing_script_1
  jp closing_section_movers

scene2_closing_section_2:
  call closing_section_2_frame
  call scroll_drift_band_double
.script:
  call scene2_closing_movers_script
  jp closing_section_movers

scene2_closing_section_3:
  call closing_section_3_frame
  call raster_machine_band_at_1d
  jp scene2_closing_section_2.script

scene2_closing_section_4:
  call closing_section_4_frame
  call raster_machine_scroll_to_60
  call scene2_closing_script_4
  call scene_actor3_loop
  jp closing_section_movers

; Section 1: the movers' programmes on cue 2 and cue 0.
scene2_closing_script_1:
  scene_script_head
  dw scene2_closing_start_1, script_wait_cue_2, script_wait_78_frames, start_both_movers_1
  dw script_wait_cue_0, start_both_movers_11, scene_machine_rest

; Both movers idle; the command for the closing screen; the next state.
scene2_movers_idle macro
  xor a
  ld (w_actor4_mover_state), a
  ld (w_actor5_mover_state), a
  endm

scene2_closing_start_1:
  scene2_movers_idle
  ld c, $17
  call send_xqv_command_c
  jp next_scene_script_state

; Sections 2 and 3: the movers' programmes, each waited out.
scene2_closing_movers_script:
  scene_script_head
  dw scene2_closing_start_2, script_wait_cue_2, start_both_movers_1, wait_mover_b_idle
  dw script_wait_78_frames, start_both_movers_11, wait_mover_b_idle, script_wait_f0_frames
  dw start_both_movers_1, wait_mover_b_idle, script_wait_3c_frames, start_mover_a_11
  dw wait_mover_a_idle, script_wait_f0_frames, start_both_movers_1, wait_mover_b_idle
  dw script_wait_cue_0, start_both_movers_11, scene_machine_rest

scene2_closing_start_2:
  scene2_movers_idle
  ld b, 3
  call send_xqv_command_b
  jp next_scene_script_state

; Section 4: actor 3 placed, the movers on the cues, actor 3's loop on cue 5.
scene2_closing_script_4:
  scene_script_head
  dw scene2_closing_place_actor3, script_wait_cue_1, script_wait_f0_frames, script_wait_f0_frames
  dw start_mover_a_11, script_wait_cue_4, script_wait_78_frames, start_both_movers_1
  dw script_wait_cue_9, script_wait_78_frames, start_both_movers_11, script_wait_cue_5
  dw scene2_closing_start_actor3, script_wait_cue_3, start_both_movers_14, scene_machine_rest

scene2_closing_place_actor3:
  scene_actor_at w_scene_actor_3, $64, $94
  ld c, $18
  call send_xqv_command_c
  jp next_scene_script_state

scene2_closing_start_actor3:
  ld bc, $0110
  call set_scene_actor3_loop
  jp next_scene_script_state
