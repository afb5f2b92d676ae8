; Sub-mode 9, one scene: actors 1 and 2 walk in behind actor 7, which rises
; and lands while the pair hops; actor 7 poses, and the three walk off. Actor 3
; walks in, hops, walks back, hops again and walks off; the figure walks in,
; hops, plays two poses and walks off. The entry runs the step list; the frame
; handler runs the script, the hops and the drawing in sprite order, then the
; frame end.

  org $78C8
run_sub_mode9:
  ld a, (w_game_substate)
  rst $28
  scene_steps_opening
  dw run_sub_mode9_scene
  scene_steps_closing

; Actor 7's own hop runs every frame; its state 0 does nothing.
run_sub_mode9_scene:
  call run_sub_mode9_script
  call_while_set w_player_hop, run_player_hop
  call run_actor7_rise_or_fall
  run_busy_hops_1_to_3
  call run_scene_player
  run_walkers_and_their_loads
  call run_scene_actor7_figure
  jp end_scene_step_frame

run_sub_mode9_script:
  script2_dispatch
  dw wait_script2_64_frames, sm9_trio_walks_in, sm9_actor7_to_place, sm9_pair_to_place
  dw wait_script2_32_frames, sm9_actor7_rises, sm9_wait_actor7_hop, wait_script2_32_frames
  dw sm9_actor7_falls_pair_hops, sm9_actor7_lands, sm9_pair_lands, wait_script2_32_frames
  dw sm9_actor7_stands, wait_script2_64_frames, sm9_actor7_poses, wait_script2_128_frames
  dw sm9_actor7_stands, wait_script2_64_frames, sm9_actor7_faces, wait_script2_32_frames
  dw sm9_actor7_walks, sm9_actor7_walks_pair_hops, sm9_pair_lands_walking, sm9_trio_walks_off
  dw sm9_pair_walks_off, sm9_actor3_walks_in, wait_script2_32_frames, sm9_actor3_hops
  dw sm9_actor3_lands, wait_script2_32_frames, sm9_actor3_stands, wait_script2_32_frames
  dw sm9_actor3_turns, sm9_actor3_walks_back, wait_script2_32_frames, sm9_actor3_hops_back
  dw sm9_actor3_lands_back, wait_script2_8_frames, sm9_actor3_faces, wait_script2_8_frames
  dw sm9_actor3_walks, sm9_actor3_walks_off, sm9_figure_walks_in, wait_script2_32_frames
  dw sm9_figure_hops, sm9_figure_lands, wait_script2_32_frames, sm9_figure_first_pose
  dw sm9_wait_figure_pose, wait_script2_32_frames, sm9_figure_second_pose, sm9_wait_figure_pose
  dw wait_script2_32_frames, sm9_figure_walks, sm9_figure_walks_off, wait_script2_64_frames
  dw sm9_end_scene

sm9_trio_walks_in:
  ld bc, $0608
  call set_scene_actor1_state_d
  ld bc, $0608
  call set_scene_actor2_state_d
  ld bc, $0608
  jr sm9_set_actor7_and_advance

sm9_actor7_to_place:
  call move_actor1_right_slowly
  call move_actor2_right_slowly
  call move_actor7_right
  cp $48
  ret nz
  ld bc, $0200
  jr sm9_set_actor7_and_advance

; Actor 2 reads $18 on two frames; the step acts on the first.
sm9_pair_to_place:
  call move_actor1_right_slowly
  call move_actor2_right_slowly
  cp $18
  ret nz
  ld bc, $0500
  call set_scene_actor1_state_d
  ld bc, $0500
  call set_scene_actor2_state_d
sm9_actor7_faces:
  ld bc, $0400
; Actor 7 in state B with a sequence of C, and the next step.
sm9_set_actor7_and_advance:
  call set_scene_actor7_state_b
  jp next_script2_state

sm9_actor7_rises:
  ld a, 1
  ld (w_actor_hop_7), a
  ld bc, $0D08
  jr sm9_set_actor7_and_advance

sm9_wait_actor7_hop:
  ld a, (w_actor_hop_7)
  and a
  ret nz
  jp next_script2_state

sm9_actor7_falls_pair_hops:
  ld a, 3
  ld (w_actor_hop_7), a
  ld a, $0D
  ld (w_actor_hop_1), a
  ld (w_actor_hop_2), a
  ld bc, $0D00
  call set_scene_actor1_state_d
  ld bc, $0D00
  call set_scene_actor2_state_d
  jp next_script2_state

sm9_actor7_lands:
  ld a, (w_actor_hop_7)
  and a
  ret nz
  ld bc, $0200
  jr sm9_set_actor7_and_advance

; While a hop runs the step's count waits at 0, so it counts from the landing.
sm9_pair_lands:
  ld a, (w_actor_hop_2)
  and a
  jr nz, sm9_hold_script2_timer
  ld a, (w_script2_timer)
  cp 8
  ret c
  ld bc, $0500
  call set_scene_actor1_state_d
  ld bc, $0500
  call set_scene_actor2_state_d
  jp next_script2_state
sm9_hold_script2_timer:
  xor a
  ld (w_script2_timer), a
  ret

sm9_actor7_stands:
  ld bc, $0100
  jr sm9_set_actor7_and_advance

sm9_actor7_poses:
  ld bc, $0704
  jr sm9_set_actor7_and_advance

sm9_actor7_walks:
  ld bc, $0608
  jr sm9_set_actor7_and_advance

sm9_actor7_walks_pair_hops:
  call move_actor7_right
  cp $70
  ret c
  ld a, $0D
  ld (w_actor_hop_1), a
  ld (w_actor_hop_2), a
  ld bc, $0D00
  call set_scene_actor1_state_d
  ld bc, $0D00
  call set_scene_actor2_state_d
  jp next_script2_state

sm9_pair_lands_walking:
  call move_actor7_right
  ld a, (w_actor_hop_2)
  and a
  jr nz, sm9_hold_script2_timer
  ld a, (w_script2_timer)
  cp 8
  ret c
  ld bc, $0F08
  call set_scene_actor1_state_d
  ld bc, $0F08
  call set_scene_actor2_state_d
  jp next_script2_state

sm9_trio_walks_off:
  call move_actor1_right
  call move_actor2_right
  call move_actor7_right
  cp $B8
  ret c
  ld bc, $0000
  jp sm9_set_actor7_and_advance

sm9_pair_walks_off:
  call move_actor1_right
  call move_actor2_right
  cp $B8
  ret c
  ld bc, $0000
  call set_scene_actor1_state_d
  ld bc, $0000
  call set_scene_actor2_state_d
  ld bc, $0F08
; Actor 3 in state B with a sequence of C, and the next step.
sm9_set_actor3_and_advance:
  call set_scene_actor3_state_d
  jp next_script2_state

; Actor 3 stands still for the step's first 31 frames.
sm9_actor3_walks_in:
  ld a, (w_script2_timer)
  cp 32
  ret c
  call move_actor3_right
  cp $30
  ret nz
  ld bc, $0500
  jr sm9_set_actor3_and_advance

sm9_actor3_hops:
  ld a, $0B
  ld (w_actor_hop_3), a
  ld bc, $0D00
  jr sm9_set_actor3_and_advance

sm9_actor3_lands:
  ld a, (w_actor_hop_3)
  and a
  jp nz, sm9_hold_script2_timer
  ld a, (w_script2_timer)
  cp 8
  ret c
  ld bc, $0500
  jr sm9_set_actor3_and_advance

sm9_actor3_stands:
  ld bc, $0100
  jr sm9_set_actor3_and_advance

sm9_actor3_turns:
  ld bc, $0208
  jr sm9_set_actor3_and_advance

sm9_actor3_walks_back:
  call move_actor3_left_slowly
  cp $18
  ret nz
  ld bc, $0100
  jr sm9_set_actor3_and_advance

sm9_actor3_hops_back:
  ld a, $0B
  ld (w_actor_hop_3), a
  ld bc, $0C00
  jr sm9_set_actor3_and_advance

sm9_actor3_lands_back:
  ld a, (w_actor_hop_3)
  and a
  jp nz, sm9_hold_script2_timer
  ld a, (w_script2_timer)
  cp 8
  ret c
  ld bc, $0100
  jr sm9_set_actor3_and_advance

sm9_actor3_faces:
  ld bc, $0500
  jr sm9_set_actor3_and_advance

sm9_actor3_walks:
  ld bc, $0F08
  jr sm9_set_actor3_and_advance

sm9_actor3_walks_off:
  call move_actor3_right
  cp $B8
  ret c
  ld bc, $0000
  call set_scene_actor3_state_d
  ld bc, $0908
; The figure in state B with a sequence of C, and the next step.
sm9_set_figure_and_advance:
  call set_up_scene_player
  jp next_script2_state

; From X $D0 by 2 past $FF to $30.
sm9_figure_walks_in:
  call move_player_x_right_by_2
  cp $30
  ret nz
  ld bc, $0100
  jr sm9_set_figure_and_advance

sm9_figure_hops:
  ld a, 3
  ld (w_player_hop), a
  ld bc, $0704
  jr sm9_set_figure_and_advance

sm9_figure_lands:
  ld a, (w_player_hop)
  and a
  ret nz
  ld bc, $0100
  jr sm9_set_figure_and_advance

sm9_figure_first_pose:
  ld bc, $1104
  jr sm9_set_figure_and_advance

; The one-shot pose has ended once the figure's frame timer is 0.
sm9_wait_figure_pose:
  ld a, (w_scene_player_anim_timer)
  and a
  ret nz
  jp next_script2_state

sm9_figure_second_pose:
  ld bc, $1204
  jr sm9_set_figure_and_advance

sm9_figure_walks:
  ld bc, $0908
  jr sm9_set_figure_and_advance

sm9_figure_walks_off:
  call move_player_x_right_by_2
  cp $B8
  ret nz
  ld bc, $0000
  jr sm9_set_figure_and_advance

sm9_end_scene:
  xor a
  ld (w_scene_busy), a
  ld (w_script2_state), a
  ret

; Actor 7's own hop: 1 rises 16 pixels and 3 falls 16, each in 16 steps after
; a frame that sets the count; the byte is 0 again at the end.
run_actor7_rise_or_fall:
  ld a, (w_actor_hop_7)
  rst $28
  dw scene_step_nothing, sm9_actor7_start_rise, sm9_actor7_rise, sm9_actor7_start_fall
  dw sm9_actor7_fall

sm9_actor7_start_rise:
  ld a, 16
sm9_actor7_start_motion:
  ld (w_actor6_motion_count), a        ; actor 7's motion counter
  ld hl, w_actor_hop_7
  inc (hl)
  ret

sm9_actor7_rise:
  ld de, hop_curve_rise_end
sm9_actor7_motion_step:
  ld c, 0
  ld hl, w_scene_actor7
  call motion_step
  ret nz
  xor a
  ld (w_actor_hop_7), a
  ret

sm9_actor7_start_fall:
  ld a, 16
  jr sm9_actor7_start_motion

; The fall is the second half of the 16-pixel hop's curve.
sm9_actor7_fall:
  ld de, hop_curve_high_end
  jr sm9_actor7_motion_step
