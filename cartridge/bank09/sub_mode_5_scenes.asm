; Sub-mode 5, three scenes: the figure rises and the background pans; the
; figure plays its one-shot animation as the background pans down; three
; actors in a row take turns hopping while actor 7 changes poses, and walk
; out. The entry runs the step list; the frame handlers run a scene's script,
; its hops and drawing, then a frame end.

  org $6644
run_sub_mode5:
  ld a, (w_game_substate)
  rst $28
  scene_steps_opening
  dw run_sub_mode5_scene1
  dw fade_out_to_dark
  scene_steps_next_part
  dw fade_in_from_black, run_sub_mode5_scene2
  dw fade_out_to_dark
  scene_steps_next_part
  dw fade_in_sub_mode5_scene3, run_sub_mode5_scene3
  dw close_sub_mode5, wait_scene_64_frames, end_scene_screens

run_sub_mode5_scene1:
  call run_sub_mode5_scene1_script
  call_while_set w_player_hop, run_player_hop
  call run_scene_player
  jp end_scene_part_frame

run_sub_mode5_scene2:
  call run_sub_mode5_scene2_script
  call run_scene_player
  jp end_scene_part_frame

; The row of actors shows while scene 3 fades in.
fade_in_sub_mode5_scene3:
  call fade_in_from_black
  call draw_sub_mode5_row
  call end_sprite_frame
  ret

run_sub_mode5_scene3:
  call run_sub_mode5_scene3_script
  run_busy_hops_1_to_3
  call draw_sub_mode5_row
  jp end_scene_step_frame

; Actor 7, then actors 1-3, in this sprite order.
draw_sub_mode5_row:
  call run_scene_actor7_figure
  call run_scene_walker1
  call run_scene_walker2
  call run_scene_walker3
  ret

; The closing raster effect with actor 7 still drawn.
close_sub_mode5:
  call run_raster_sequence_back
  call run_scene_actor7_figure
  jp end_scene_frame
