; Scene 3's own closing sections, one scene step each: every frame the
; section's timeline, its scroll (sections 2 and 3), its object script, then
; the player figure with the object it carries and the section end. Section 3
; also closes scene 5, which places the figure lower and starts both movers.

  org $5AA4
scene3_closing_section_1:
  call closing_section_1_frame
  call run_scene3_rise_script
  jp closing_section_figures

scene3_closing_section_2:
  call closing_section_2_frame
  call raster_machine_band_4_from_script
  call run_scene3_climb_script
  jp closing_section_figures

shared_closing_section_3:
  call closing_section_3_frame
  call raster_machine_band_at_1d
  call run_scene3_crossing_script
  jp closing_section_figures

; Section 1: the figure walks in from the right with its object, the view
; sinks and the figure rises out at the top edge.
run_scene3_rise_script:
  scene_script_head
  dw scene3_rise_place_player, script_wait_cue_2, script_wait_f0_frames, scene3_give_object
  dw closing_walk_left, scene3_rise_sink_view, scene3_rise_to_top, scene_machine_rest

scene3_rise_place_player:
  ld a, $40
  ld (w_player_screen_y), a
  ld a, $C0
  ld (w_player_screen_x), a
scene3_send_xqv_3_and_advance:
  ld b, 3
  call send_xqv_command_b
  jp next_scene_script_state

; The figure takes the carried object, which follows it from now on.
scene3_give_object:
  ld bc, $0100
  call set_scene_actor3_stills
  ld hl, w_actor3_follow
  ld (hl), 3
  ld bc, $1C04
  jp start_player_animation

scene3_rise_sink_view:
  call scroll_scene_band_up_slowly
  cp $39
  ret nc
  jp next_scene_script_state

scene3_rise_to_top:
  call move_scene_player_up_slowly
  and a
  ret nz
  jp next_scene_script_state

; Section 2: the figure climbs up from the bottom while the view scrolls,
; takes its object and walks off to the left.
run_scene3_climb_script:
  scene_script_head
  dw scene3_climb_place_player, script_wait_cue_1, script_wait_78_frames, scene3_climb_scroll_view
  dw script_wait_f0_frames, scene3_give_object, scene3_climb_up, script_wait_3c_frames
  dw scene3_climb_band_mode_4, script_wait_cue_3, closing_walk_off, scene_machine_rest

scene3_climb_place_player:
  ld a, $B0
  ld (w_player_screen_y), a
  ld a, $50
  ld (w_player_screen_x), a
  jp next_scene_script_state

scene3_climb_scroll_view:
  call scroll_scene_band_up_slowly
  cp $C0
  ret nz
  jp next_scene_script_state

scene3_climb_up:
  call move_scene_player_up_slowly
  cp $61
  ret nc
  jp next_scene_script_state

; The band layout the section's raster scroll machine waits for.
scene3_climb_band_mode_4:
  ld a, 4
  ld (w_raster_band_mode), a
  jp next_scene_script_state

; Section 3: the figure crosses from right to left with its object; on cue 0
; the bank-13 mover B starts, in scene 5 mover A too.
run_scene3_crossing_script:
  scene_script_head
  dw scene3_crossing_place_player, script_wait_cue_2, scene3_give_object, closing_walk_left
  dw script_wait_cue_3, scene3_crossing_start_movers, closing_walk_off, scene_machine_rest

scene3_crossing_place_player:
  ld a, $C0
  ld (w_player_screen_x), a
  ld a, (w_scene_select)
  cp 5
  ld a, $30
  jr nz, .place
  ld a, $48
.place:
  ld (w_player_screen_y), a
  jp scene3_send_xqv_3_and_advance

scene3_crossing_start_movers:
  call move_scene_player_left_slowly
  ld a, (w_scene_cue)
  and a
  ret nz
  ld a, $11
  ld (w_actor5_mover_state), a
  ld a, (w_scene_select)
  cp 5
  jp nz, next_scene_script_state
  ld a, $11
  ld (w_actor4_mover_state), a
  jp next_scene_script_state
