; Sub-mode 4, one scene: actor 7 walks in, poses and walks out; actors 1 and
; 2 with their loads follow, then actor 3 with its load; the three take turns
; hopping and walk out, the figure crosses the screen and the background pans.
; The entry runs the step list; the frame handler runs the script, the hops
; and the drawing in sprite order, then the frame end.

  org $63D0
run_sub_mode4:
  ld a, (w_game_substate)
  rst $28
  scene_steps_opening
  dw run_sub_mode4_scene
  scene_steps_closing

run_sub_mode4_scene:
  call run_sub_mode4_script
  run_busy_hops_1_to_3
  call run_scene_player
  run_walkers_and_their_loads
  call run_scene_actor7_figure
  jp end_scene_step_frame

run_sub_mode4_script:
  script2_dispatch
  dw wait_script2_64_frames, sm4_walk_in_actor7, wait_script2_32_frames, sm4_actor7_stand
  dw wait_script2_64_frames, sm4_actor7_pose, wait_script2_128_frames, sm4_actor7_stand
  dw wait_script2_64_frames, sm4_actor7_face, wait_script2_32_frames, sm4_actor7_walk
  dw sm4_walk_on_actor7, sm4_lead_in_pair, sm4_pair_to_place, sm4_walk_in_actor3
  dw sm4_actor3_lands, wait_script2_32_frames, sm4_pair_hops_7, sm4_wait_pair_hop
  dw wait_script2_32_frames, sm4_pair_hops_13, sm4_pair_lands, sm4_hops_overlap
  dw sm4_pair_walks, sm4_actor3_hops_back, sm4_actor3_lands_walking, sm4_actor3_hops_9
  dw sm4_wait_actor3_hop, sm4_three_walk_out, sm4_actor3_walks_out, wait_script2_16_frames
  dw sm4_figure_crosses, wait_script2_64_frames, sm4_pan, wait_script2_64_frames
  dw sm4_end_scene

sm4_walk_in_actor7:
  call move_actor7_right
  cp $60
  ret nz
  ld bc, $0200
; Actor 7 in state B with a sequence of C, and the next step.
sm4_set_actor7_and_advance:
  call set_scene_actor7_state_b
  jp next_script2_state

sm4_actor7_stand:
  ld bc, $0100
  jr sm4_set_actor7_and_advance
sm4_actor7_pose:
  ld bc, $0B08
  jr sm4_set_actor7_and_advance
sm4_actor7_face:
  ld bc, $0200
  jr sm4_set_actor7_and_advance
sm4_actor7_walk:
  ld bc, $0608
  jr sm4_set_actor7_and_advance

sm4_walk_on_actor7:
  call move_actor7_right
  cp $88
  ret c
  ld bc, $0608
  call set_scene_actor1_state_d
  ld bc, $0608
  call set_scene_actor2_state_d
  jp next_script2_state

; Actor 1 passes $FF while actor 7 walks off.
sm4_lead_in_pair:
  call move_actor1_right_slowly
  call move_actor2_right_slowly
  call move_actor7_right
  cp $B8
  ret c
  ld bc, $0000
  jr sm4_set_actor7_and_advance

sm4_pair_to_place:
  call move_actor2_right_slowly
  call move_actor1_right_slowly
  cp $68
  ret c
  ld bc, $0500
  call set_scene_actor1_state_d
  ld bc, $0500
  call set_scene_actor2_state_d
  ld bc, $0F08
; Actor 3 in state B with a sequence of C, and the next step.
sm4_set_actor3_and_advance:
  call set_scene_actor3_state_d
  jp next_script2_state

; Actor 3 hops back once it stands 16 pixels left of actor 2.
sm4_walk_in_actor3:
  call move_actor3_right
  ld b, a
  ld a, (w_scene_actor2 + 1)
  sub $10
  cp b
  ret nz
  ld a, 5
  ld (w_actor_hop_3), a
  call request_effect_c8
  ld bc, $0D00
  jp sm4_set_actor3_and_advance

sm4_actor3_lands:
  wait_frames_after_hop w_actor_hop_3, jr, sm4_hold_timer, 8
  ld bc, $0500
  jr sm4_set_actor3_and_advance

; While a hop runs the step's count waits at 0.
sm4_hold_timer:
  hold_script2_timer

sm4_pair_hops_7:
  ld a, 7
  ld (w_actor_hop_1), a
  ld (w_actor_hop_2), a
  jp next_script2_state

sm4_wait_pair_hop:
  ld a, (w_actor_hop_2)
  and a
  ret nz
  jp next_script2_state

sm4_pair_hops_13:
  ld a, $0D
  ld (w_actor_hop_1), a
  ld (w_actor_hop_2), a
  ld bc, $0C00
  call set_scene_actor1_state_d
  ld bc, $0C00
  call set_scene_actor2_state_d
  jp next_script2_state

sm4_pair_lands:
  wait_frames_after_hop w_actor_hop_2, jp, sm4_hold_timer, 8
  ld bc, $0100
  call set_scene_actor1_state_d
  ld bc, $0100
  call set_scene_actor2_state_d
  jp next_script2_state

; Actor 3's hop starts on the 8th frame; the pair's on the 16th, overlapping it.
sm4_hops_overlap:
  ld a, (w_script2_timer)
  cp 8
  jr z, .actor3_hop
  cp $10
  ret c
  ld a, 9
  ld (w_actor_hop_1), a
  ld (w_actor_hop_2), a
  jp next_script2_state
.actor3_hop:
  ld a, 7
  ld (w_actor_hop_3), a
  ret

sm4_pair_walks:
  ld a, (w_actor_hop_2)
  and a
  ret nz
  ld bc, $0F08
  call set_scene_actor1_state_d
  ld bc, $0F08
  call set_scene_actor2_state_d
  jp next_script2_state

; Steps 25-28 walk the pair on every frame.
sm4_walk_pair macro
  call move_actor2_right
  call move_actor1_right
  endm

sm4_actor3_hops_back:
  sm4_walk_pair
  ld a, (w_script2_timer)
  cp $10
  ret c
  ld a, $0B
  ld (w_actor_hop_3), a
  ld bc, $0C00
  jp sm4_set_actor3_and_advance

sm4_actor3_lands_walking:
  sm4_walk_pair
  wait_frames_after_hop w_actor_hop_3, jp, sm4_hold_timer, 8
  ld bc, $0100
  jp sm4_set_actor3_and_advance

sm4_actor3_hops_9:
  sm4_walk_pair
  ld a, (w_script2_timer)
  cp 8
  ret c
  ld a, 9
  ld (w_actor_hop_3), a
  jp next_script2_state

sm4_wait_actor3_hop:
  sm4_walk_pair
  ld a, (w_actor_hop_3)
  and a
  ret nz
  ld bc, $0F08
  jp sm4_set_actor3_and_advance

sm4_three_walk_out:
  call move_actor3_right
  call move_actor1_right
  call move_actor2_right
  cp $B8
  ret c
  ld bc, $0000
  call set_scene_actor1_state_d
  ld bc, $0000
  call set_scene_actor2_state_d
  ld bc, $0000
  call set_scene_actor4_state_e
  ld bc, $0000
  call set_scene_actor5_state_b
  jp next_script2_state

sm4_actor3_walks_out:
  call move_actor3_right
  cp $B8
  ret c
  ld bc, $1908
  call set_up_scene_player
  ld bc, $0000
  call set_scene_actor6_state
  ld bc, $0000
  jp sm4_set_actor3_and_advance

; From $E0 by 2, wrapping, to $B8 exactly.
sm4_figure_crosses:
  call move_player_x_right_by_2
  cp $B8
  ret nz
  ld bc, $0000
  call set_up_scene_player
  jp next_script2_state

; The nudge leaves HL at the scroll byte.
sm4_pan:
  call step_scroll_x_right
  ld a, (hl)
  cp $60
  ret nz
  jp next_script2_state

sm4_end_scene:
  xor a
  ld (w_scene_busy), a
  ld (w_script2_state), a
  ret
