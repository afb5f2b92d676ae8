; Sub-mode 8, two scenes. In the first, actor 1 bobs, rises and falls back,
; then sinks with the camera while a spawner starts short animations beside
; it; in the second, the figure's record drifts left and up and wobbles while
; actor 7 hops across and actors 1-3 hop and walk off. The entry runs the step
; list; the frame handlers run a scene's script and its actors, then a frame
; end.

  org $706B
run_sub_mode8:
  ld a, (w_game_substate)
  rst $28
  dw next_substate, fade_out_before_scene, check_scene_border, set_up_first_scene_part
  dw pause_after_scene_set_up, fade_in_from_black, open_sub_mode8
  dw run_sub_mode8_scene1
  dw fade_out_to_dark
  scene_steps_next_part
  dw fade_in_from_black, run_sub_mode8_scene2
  scene_steps_closing

; The opening raster effect with actor 1 already bobbing.
open_sub_mode8:
  call run_raster_sequence
  call run_sm8_actor1
  jp end_scene_frame

; Actors 2 and 3 play their animations from state 1; actors 4-6 are run only
; while the spawner has one of them playing.
run_sub_mode8_scene1:
  call run_sm8_scene1_script
  call_while_set w_actor_hop_4, run_sm8_spawner
  call run_sm8_actor1
  call run_scene_actor2_once
  call run_scene_actor3_once
  call_while_set w_scene_actor4 + 6, run_scene_actor4_once
  call_while_set w_scene_actor5 + 6, run_scene_actor5_once
  call_while_set w_scene_actor6 + 6, run_scene_actor6_once
  jp end_scene_part_frame

; Actors 5 and 6 ride above actors 2 and 3; actor 4 rides above actor 1 unless
; bit 1 of w_scene_busy has it playing its animation where it appeared.
run_sub_mode8_scene2:
  call run_sm8_scene2_script
  run_busy_hops_1_to_3
  call run_sm8_wobble
  call run_scene_actor7_figure
  call run_scene_walker1
  call run_scene_walker2
  call run_scene_walker3
  call_while_set w_actor_follow_2, carry_actor5_on_actor2
  call run_scene_actor5_above
  call_while_set w_actor_follow_3, carry_actor6_on_actor3
  call run_scene_actor6_above
  ld a, (w_scene_busy)
  bit 1, a
  jr z, .actor4_carried
  call run_scene_actor4_once
  jr .frame_end
.actor4_carried:
  call_while_set w_actor_follow_1, carry_actor4_on_actor1
  call run_scene_actor4_above
.frame_end:
  jp end_scene_step_frame
