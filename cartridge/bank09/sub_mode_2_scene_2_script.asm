; Sub-mode 2, scene 2's script: actors 1 and 2 walk in with their loads while
; the camera pans left; actor 3 follows and hops with a sound; actors 1 and 2
; hop three times together, then walk out left while actor 3 hops three
; times; actor 3 walks out and the figure crosses from right to left. Actor
; states are B state, C sequence length.

; Actors 1 and 2 one pixel to the left.
sm2_walk_actors_1_and_2_left macro
  call move_actor1_left
  call move_actor2_left
  endm

; Returns until script 2 has run `frames` frames in its step.
sm2_return_before_frame macro frames
  ld a, (w_script2_timer)
  cp frames
  ret c
  endm

run_sub_mode2_scene2_script:
  script2_dispatch
  dw wait_script2_64_frames, sm2_actor1_walks_in, sm2_actor2_walks_in, sm2_pair_walks_on
  dw sm2_camera_pans_to_pair, sm2_actor3_hops_in, sm2_actor3_lands, wait_script2_8_frames
  dw sm2_actor3_stands, wait_script2_32_frames, start_first_scene_pair_high_hops, wait_for_first_scene_pair_hop
  dw wait_script2_8_frames, sm2_pair_hops, wait_for_first_scene_pair_hop, wait_script2_8_frames
  dw sm2_pair_stands, wait_script2_8_frames, start_first_scene_pair_hops, wait_for_first_scene_pair_hop
  dw sm2_pair_turns, sm2_pair_leaves_actor3_hops, sm2_actor3_stands_after_hop, sm2_actor3_hops_again
  dw sm2_pair_leaves_actor3_lands, sm2_actor3_stands_again, sm2_actor3_hops_last, sm2_pair_gone
  dw sm2_actor3_walks_out, sm2_figure_crosses, wait_script2_64_frames, sm2_scene2_ends

sm2_actor1_walks_in:
  ld bc, $0208
  call set_scene_actor1_state_d
  ld bc, $0100
  call set_scene_actor4_state_e
  jp next_script2_state

sm2_actor2_walks_in:
  call move_actor1_left_slowly
  cp $B8
  ret nz
  ld bc, $0208
  call set_scene_actor2_state_d
  ld bc, $0100
  call set_scene_actor5_state_b
  jp next_script2_state

sm2_pair_walks_on:
  call move_actor2_left_slowly
  call move_actor1_left_slowly
  cp $98
  ret nz
  jp next_script2_state

; The pair keeps its place on the screen while the camera follows it to 0.
sm2_camera_pans_to_pair:
  call move_actor2_left_slowly
  call move_actor1_left_slowly
  call nudge_scroll_x_left
  and a
  ret nz
  ld bc, $0100
  call set_scene_actor1_state_d
  ld bc, $0100
  call set_scene_actor2_state_d
  ld b, $0E
  ld c, 8
  call set_scene_actor3_state_d
  ld bc, $0100
  call set_scene_actor6_state
  jp next_script2_state

sm2_actor3_hops_in:
  call move_actor3_left
  cp $60
  ret nz
  ld a, $11                            ; a small hop drifting right
  ld (w_actor_hop_3), a
  call request_effect_c8
  ld bc, $0C00
  call set_scene_actor3_state_d
  jp next_script2_state

sm2_actor3_lands:
  ld a, (w_actor_hop_3)
  and a
  ret nz
  jp next_script2_state

sm2_actor3_stands:
  ld bc, $0100
  call set_scene_actor3_state_d
  jp next_script2_state

sm2_pair_hops:
  ld a, 1
  ld (w_actor_hop_1), a
  ld (w_actor_hop_2), a
  ld bc, $0D00
  call set_scene_actor1_state_d
  ld bc, $0D00
  call set_scene_actor2_state_d
  jp next_script2_state

sm2_pair_stands:
  ld bc, $0500
  call set_scene_actor1_state_d
  ld bc, $0500
  call set_scene_actor2_state_d
  jp next_script2_state

sm2_pair_turns:
  ld bc, $0E08
  call set_scene_actor1_state_d
  ld bc, $0E08
  call set_scene_actor2_state_d
  jp next_script2_state

sm2_pair_leaves_actor3_hops:
  sm2_walk_actors_1_and_2_left
  ld a, 9
  ld (w_actor_hop_3), a
  jp next_script2_state

sm2_actor3_stands_after_hop:
  sm2_walk_actors_1_and_2_left
  ld a, (w_actor_hop_3)
  and a
  ret nz
  ld bc, $0500
  call set_scene_actor3_state_d
  jp next_script2_state

sm2_actor3_hops_again:
  sm2_walk_actors_1_and_2_left
  sm2_return_before_frame 8
  ld a, 1
  ld (w_actor_hop_3), a
  ld bc, $0D00
  call set_scene_actor3_state_d
  jp next_script2_state

sm2_pair_leaves_actor3_lands:
  sm2_walk_actors_1_and_2_left
  jp sm2_actor3_lands

sm2_actor3_stands_again:
  sm2_walk_actors_1_and_2_left
  sm2_return_before_frame 8
  ld bc, $0500
  call set_scene_actor3_state_d
  jp next_script2_state

sm2_actor3_hops_last:
  sm2_walk_actors_1_and_2_left
  sm2_return_before_frame 8
  ld a, 7
  ld (w_actor_hop_3), a
  jp next_script2_state

; The pair has left through the left edge; actor 3 turns to follow.
sm2_pair_gone:
  sm2_walk_actors_1_and_2_left
  ld a, (w_actor_hop_3)
  and a
  ret nz
  ld bc, $0000
  call set_scene_actor1_state_d
  ld bc, $0000
  call set_scene_actor2_state_d
  ld bc, $0E08
  call set_scene_actor3_state_d
  jp next_script2_state

; X $F0 is met after the wrap past 0: out through the left edge.
sm2_actor3_walks_out:
  call move_actor3_left
  cp $F0
  ret nz
  ld bc, $0000
  call set_scene_actor3_state_d
  ld bc, $1A08
  jp sm2_set_figure_and_next_step

sm2_figure_crosses:
  call move_player_x_left_by_2
  cp $F0
  ret nz
  ld b, 0
  ld c, 0
  jp sm2_set_figure_and_next_step

sm2_scene2_ends:
  xor a
  ld (w_scene_busy), a
  ld (w_script2_state), a
  ret
