; Sub-mode 10, one scene: three walkers with their companions and actor 7
; come in from the left, actors 1 and 2 hop and leave with actor 7, the
; camera pans along with actor 3, the figure walks in and actor 3 hops twice.
; Each of those hops jolts the screen: in the first the camera jumps 88 lines
; down while every sprite keeps its place on the screen, in the second the
; animated background tiles speed up. The entry runs the step list; the scene
; step runs the script, the hops and the drawing in sprite order.

SM10_ACTOR3_HOP_STEPS equ w_scene_actor3 - 1   ; the hop's steps left
SM10_QUAKE_EFFECT equ $5D

; The setter SETTER with state STATE and a sequence of COUNTER (6 bytes).
sm10_state macro setter, state, counter
  ld bc, (state) << 8 | (counter)
  call setter
  endm

; The same, then the script's next step (9 bytes).
sm10_state_and_advance macro setter, state, counter
  sm10_state setter, state, counter
  jp next_script2_state
  endm

; The quake sound, written through HL.
sm10_request_quake_sound macro
  ld hl, h_sfx_request
  ld (hl), 0
  inc hl
  ld (hl), SM10_QUAKE_EFFECT
  endm

; The shift E added to the Y byte at ADDRESS.
sm10_shift_y macro address
  ld a, (address)
  add a, e
  ld (address), a
  endm

  org $74E2
run_sub_mode10:
  ld a, (w_game_substate)
  rst $28
  scene_steps_opening
  dw run_sub_mode10_scene, close_sub_mode10, wait_scene_64_frames, end_scene_screens

run_sub_mode10_scene:
  call run_sub_mode10_script
  call_while_set w_player_hop, run_player_hop
  run_busy_hops_1_to_3
  call run_scene_player
  run_walkers_and_their_loads
  call run_scene_actor7_figure
  call_while_set w_camera_jump_request, sm10_camera_jump
  ld a, (w_shake_flags)
  bit 4, a
  call nz, jolt_scroll_y
  jp end_scene_step_frame

; A = the request: 1 back up to $E0, 2 down to $38. The actors and the
; figure move by the same shift, so that they stay where they are on the
; screen; a camera already at its target moves nothing.
sm10_camera_jump:
  cp 1
  jr z, .to_top
  cp 2
  jr nz, .clear
  ld d, $38
  ld e, $58
  jr .to_target
.to_top:
  ld d, $E0
  ld e, $A8
.to_target:
  ldh a, (h_scroll_y)
  cp d
  jr z, .clear
  ld a, d
  ldh (h_scroll_y), a
  sm10_shift_y w_scene_actor1
  sm10_shift_y w_scene_actor2
  sm10_shift_y w_scene_actor3
  sm10_shift_y w_scene_actor4
  sm10_shift_y w_scene_actor5
  sm10_shift_y w_scene_actor6
  sm10_shift_y w_scene_actor7
  sm10_shift_y w_player_screen_y
.clear:
  xor a
  ld (w_camera_jump_request), a
  ret

; Actor 3 and its companion stay on while the bands close.
close_sub_mode10:
  call run_raster_sequence_back
  call run_scene_walker3
  call run_scene_actor6_above
  jp end_scene_frame

run_sub_mode10_script:
  script2_dispatch
  dw wait_script2_64_frames, sm10_set_off, sm10_actor7_walks_ahead, sm10_pair_walks_in
  dw wait_script2_32_frames, sm10_actor7_pose_1, wait_script2_64_frames, sm10_actor7_pose_7
  dw wait_script2_128_frames, sm10_actor7_pose_1, wait_script2_64_frames, sm10_actor7_pose_2
  dw wait_script2_32_frames, sm10_actor7_walks, sm10_actor7_to_60, sm10_pair_hops
  dw sm10_actor1_lands, sm10_actor1_walks, sm10_actor1_to_48, sm10_actor1_overtakes
  dw sm10_actor1_to_60_again, sm10_actor7_leaves, sm10_actor3_walks_in, sm10_pair_leaves
  dw wait_script2_32_frames, sm10_actor3_hops, sm10_wait_actor3_hop, wait_script2_8_frames
  dw sm10_actor3_pose_1, wait_script2_8_frames, sm10_actor3_pose_5, wait_script2_8_frames
  dw sm10_actor3_walks, sm10_actor3_to_60, sm10_pan_with_actor3, wait_script2_32_frames
  dw sm10_actor3_walks_on, sm10_actor3_to_d0, wait_script2_16_frames, sm10_actor3_pose_1
  dw sm10_figure_to_98, sm10_first_jolt, sm10_figure_back_in_hop, sm10_figure_hops
  dw sm10_figure_lands, sm10_figure_to_60, sm10_figure_to_80, sm10_second_jolt
  dw sm10_actor3_lands, sm10_figure_home, wait_script2_64_frames, sm10_end_scene

sm10_set_off:
  sm10_state set_scene_actor7_state_b, 6, 8
  sm10_state set_scene_actor1_state_d, 6, 8
  sm10_state_and_advance set_scene_actor2_state_d, 6, 8

sm10_actor7_walks_ahead:
  call move_actor1_right_slowly
  call move_actor2_right_slowly
  call move_actor7_right
  cp $48
  ret nz
  sm10_state_and_advance set_scene_actor7_state_b, 2, 0

sm10_pair_walks_in:
  call move_actor2_right_slowly
  call move_actor1_right_slowly
  cp $30
  ret nz
  sm10_state set_scene_actor1_state_d, 5, 0
  sm10_state_and_advance set_scene_actor2_state_d, 5, 0

sm10_actor7_pose_1:
  sm10_state_and_advance set_scene_actor7_state_b, 1, 0

sm10_actor7_pose_7:
  sm10_state_and_advance set_scene_actor7_state_b, 7, 4

sm10_actor7_pose_2:
  sm10_state_and_advance set_scene_actor7_state_b, 2, 0

sm10_actor7_walks:
  sm10_state_and_advance set_scene_actor7_state_b, 6, 8

sm10_actor7_to_60:
  call move_actor7_right
  cp $60
  ret nz
  sm10_state_and_advance set_scene_actor7_state_b, 2, 0

sm10_pair_hops:
  call move_actor7_right_slowly
  cp $70
  ret nz
  ld a, $0D
  ld (w_actor_hop_1), a
  ld (w_actor_hop_2), a
  sm10_state set_scene_actor1_state_d, $0D, 0
  sm10_state_and_advance set_scene_actor2_state_d, $0D, 0

sm10_actor1_lands:
  call move_actor7_right_slowly
  ld a, (w_actor_hop_1)
  and a
  ret nz
  sm10_state_and_advance set_scene_actor1_state_d, 5, 0

sm10_actor1_walks:
  call move_actor7_right_slowly
  ld a, (w_script2_timer)
  cp 8
  ret c
  sm10_state_and_advance set_scene_actor1_state_d, $0F, 8

sm10_actor1_to_48:
  call move_actor7_right_slowly
  call move_actor1_right
  cp $48
  ret nz
  sm10_state_and_advance set_scene_actor2_state_d, 5, 0

; Actor 1 takes actor 2's place and actor 2 its own: only the X bytes swap.
sm10_actor1_overtakes:
  call move_actor7_right_slowly
  call move_actor1_right
  cp $60
  ret nz
  ld hl, ACTOR1_X
  ld b, (hl)
  ld a, (ACTOR2_X)
  ld (hl), a
  ld a, b
  ld (ACTOR2_X), a
  jp next_script2_state

sm10_actor1_to_60_again:
  call move_actor7_right_slowly
  call move_actor2_right_slowly
  call move_actor1_right
  cp $60
  ret nz
  sm10_state_and_advance set_scene_actor1_state_d, 5, 0

sm10_actor7_leaves:
  call move_actor1_right_slowly
  call move_actor2_right_slowly
  call move_actor7_right_slowly
  cp $C8
  ret nz
  sm10_state set_scene_actor7_state_b, 0, 0
  sm10_state set_scene_actor3_state_d, 6, 8
  sm10_state_and_advance set_scene_actor6_state, 1, 0

sm10_actor3_walks_in:
  call move_actor1_right_slowly
  call move_actor2_right_slowly
  call move_actor3_right_slowly
  cp $28
  ret nz
  sm10_state_and_advance set_scene_actor3_state_d, 5, 0

; Actors 1 and 2 and their companions vanish as they reach the edge.
sm10_pair_leaves:
  call move_actor2_right_slowly
  call move_actor1_right_slowly
  cp $C0
  ret nz
  sm10_state set_scene_actor1_state_d, 0, 0
  sm10_state set_scene_actor2_state_d, 0, 0
  sm10_state set_scene_actor5_state_b, 0, 0
  sm10_state set_scene_actor4_state_e, 0, 0
  sm10_state_and_advance set_scene_actor3_state_d, 1, 0

sm10_actor3_hops:
  ld a, $0B
  ld (w_actor_hop_3), a
  sm10_state_and_advance set_scene_actor3_state_d, $0C, 0

sm10_wait_actor3_hop:
  ld a, (w_actor_hop_3)
  and a
  ret nz
  jp next_script2_state

sm10_actor3_pose_1:
  sm10_state_and_advance set_scene_actor3_state_d, 1, 0

sm10_actor3_pose_5:
  sm10_state_and_advance set_scene_actor3_state_d, 5, 0

sm10_actor3_walks:
  sm10_state_and_advance set_scene_actor3_state_d, $0F, 8

sm10_actor3_to_60:
  call move_actor3_right
  cp $60
  ret nz
  sm10_state_and_advance set_scene_actor3_state_d, 5, 0

sm10_pan_with_actor3:
  call move_actor3_right_slowly
  call nudge_scroll_x_right
  cp $60
  ret nz
  sm10_state_and_advance set_up_scene_player, 1, 0

sm10_actor3_walks_on:
  sm10_state_and_advance set_scene_actor3_state_d, 6, 8

sm10_actor3_to_d0:
  call move_actor3_right_slowly
  cp $D0
  ret nz
  sm10_state_and_advance set_scene_actor3_state_d, 5, 0

sm10_figure_to_98:
  call nudge_player_x_right
  cp $98
  ret nz
  ld a, $0B
  ld (w_actor_hop_3), a
  sm10_state_and_advance set_scene_actor3_state_d, 8, 0

; Halfway through actor 3's hop: the quake, the jolt and the camera jump.
sm10_first_jolt:
  call nudge_player_x_right
  ld a, (SM10_ACTOR3_HOP_STEPS)
  cp $10
  ret nz
  sm10_request_quake_sound
  ld a, $10
  ld (w_shake_flags), a
  xor a
  ld (w_shake_phase_x), a
  ld a, 2
  ld (w_camera_jump_request), a
  jp next_script2_state

sm10_figure_back_in_hop:
  call nudge_player_x_left
  ld a, (w_actor_hop_3)
  and a
  ret nz
  sm10_state_and_advance set_scene_actor3_state_d, 1, 0

sm10_figure_hops:
  call nudge_player_x_left
  cp $90
  ret nz
  ld a, 3
  ld (w_player_hop), a
  sm10_state_and_advance set_up_scene_player, 7, 4

sm10_figure_lands:
  call nudge_player_x_left
  ld a, (w_player_hop)
  and a
  ret nz
  sm10_state_and_advance set_up_scene_player, 1, 0

sm10_figure_to_60:
  call nudge_player_x_left
  cp $60
  ret nz
  sm10_state_and_advance set_up_scene_player, 9, 8

sm10_figure_to_80:
  call nudge_player_x_right
  cp $80
  ret nz
  ld a, $0B
  ld (w_actor_hop_3), a
  ld a, $10
  ld (w_shake_flags), a
  xor a
  ld (w_shake_phase_x), a
  sm10_state_and_advance set_scene_actor3_state_d, 8, 0

; Halfway through the second hop: the quake, and the background tiles run
; at a frame every 2.
sm10_second_jolt:
  call nudge_player_x_right
  ld a, (SM10_ACTOR3_HOP_STEPS)
  cp $10
  ret nz
  sm10_request_quake_sound
  ld a, 2
  ld (w_anim_tiles_delay), a
  xor a
  ld (w_anim_tiles_frame), a
  ld (w_anim_tiles_counter), a
  jp next_script2_state

sm10_actor3_lands:
  ld a, (w_actor_hop_3)
  and a
  ret nz
  sm10_state_and_advance set_scene_actor3_state_d, 1, 0

sm10_figure_home:
  call nudge_player_x_left
  cp $48
  ret nz
  sm10_state_and_advance set_up_scene_player, 0, 0

; The scene ends in this frame, so the script's state 0 does not restart it.
sm10_end_scene:
  xor a
  ld (w_scene_busy), a
  ld (w_script2_state), a
  ret
