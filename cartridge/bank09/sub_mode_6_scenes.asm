; Sub-mode 6, three scenes: two actors walk in under the standing figure and
; carry it off (scene 1); they bring it back and it leaps off (scene 2); the
; falling object (scene 3). The entry runs the step list; the frame handlers
; run a scene's script, its hops and drawing, then a frame end.

RIDE6_ACTOR2_Y equ w_scene_actor2
RIDE6_ACTOR2_X equ w_scene_actor2 + 1
RIDE6_ACTOR2_FRAME equ w_scene_actor2 + 2

  org $68E0
run_sub_mode6:
  ld a, (w_game_substate)
  rst $28
  dw next_substate, fade_out_before_scene, check_scene_border, set_up_first_scene_part
  dw pause_after_scene_set_up, fade_in_from_black, open_sub_mode6
  dw run_sub_mode6_scene1
  dw fade_out_to_dark
  scene_steps_next_part
  dw fade_in_from_black, run_sub_mode6_scene2
  dw fade_out_sub_mode6_scene2
  scene_steps_next_part
  dw fade_in_from_black, run_sub_mode6_scene3
  dw close_sub_mode6, wait_scene_64_frames, end_scene_screens

; The opening raster effect with the figure and the object already drawn.
open_sub_mode6:
  call run_raster_sequence
  call run_scene_player
  call run_scene_actor4_walk
  jp end_scene_frame

run_sub_mode6_scene1:
  call run_sub_mode6_scene1_script
  call_while_set w_actor_hop_1, run_actor1_hop
  call_while_set w_actor_hop_2, run_actor2_hop
  call run_scene_walker1
  call run_scene_walker2
  call run_scene_actor4_walk
  call_while_set w_scene_track_flag, place_rider_on_actor2
  call run_scene_player
  jp end_scene_part_frame

run_sub_mode6_scene2:
  call run_sub_mode6_scene2_script
  call_while_set w_actor_hop_1, run_actor1_hop
  call_while_set w_actor_hop_2, run_actor2_hop
  call_while_set w_player_hop, run_player_hop
  call run_scene_walker1
  call run_scene_walker2
  call_while_set w_scene_track_flag, place_rider_on_actor2
  call run_scene_player
  jp end_scene_part_frame

; The figure on actor 2: $1E above it on its frames 0 and 3, $1F on the
; others, so that it bobs with the walk; 6 to the right.
place_rider_on_actor2:
  ld a, (RIDE6_ACTOR2_FRAME)
  ld b, $1E
  and a
  jr z, .place
  cp 3
  jr z, .place
  inc b
.place:
  ld a, (RIDE6_ACTOR2_Y)
  sub b
  ld (w_player_screen_y), a
  ld a, (RIDE6_ACTOR2_X)
  add a, 6
  ld (w_player_screen_x), a
  ret

; The fade-out after scene 2 still draws the figure.
fade_out_sub_mode6_scene2:
  call fade_out_to_dark
  call run_scene_player
  jp end_scene_frame

run_sub_mode6_scene3:
  call run_fall6_scene_script
  call_while_set w_player_hop, run_player_hop
  call run_scene_player
  call run_scene_actor4_still_or_loop
  jp end_scene_step_frame

; The closing raster effect with the figure still drawn.
close_sub_mode6:
  call run_raster_sequence_back
  call run_scene_player
  jp end_scene_frame
