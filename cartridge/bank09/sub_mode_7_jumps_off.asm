; Sub-mode 7, two scenes: the first is sub-mode 2's first scene on its own
; set-up; in the second three actors walk in, hop in turns and jump off to the
; right one after another, then the figure walks in, hops and jumps off the
; same way. The entry runs the step list; the frame handler runs the script,
; the hops and the drawing in sprite order, then the frame end.

  org $6CFD
run_sub_mode7:
  ld a, (w_game_substate)
  rst $28
  scene_steps_opening
  dw run_sub_mode2_scene1
  dw fade_out_to_dark
  scene_steps_next_part
  dw fade_in_from_black, run_sub_mode7_scene
  scene_steps_closing

run_sub_mode7_scene:
  call run_sub_mode7_script
  call_while_set w_player_hop, run_player_hop
  run_busy_hops_1_to_3
  call run_scene_player
  run_walkers_and_their_loads
  jp end_scene_step_frame

; The side script runs first, from step 23 on moving actor 2 by itself.
run_sub_mode7_script:
  call run_sub_mode7_side_script
  script2_dispatch
  dw wait_script2_64_frames, sm7_pair_walks_in, sm7_pair_to_place, sm7_actor3_walks_in
  dw sm7_wait_actor3_hop, wait_script2_8_frames, sm7_actor3_stands, wait_script2_16_frames
  dw sm7_pair_hops_7, sm7_wait_pair_hop, wait_script2_16_frames, sm7_pair_hops_13
  dw sm7_pair_lands, sm7_pair_walk_actor3_hops, sm7_actor3_lands_walking, sm7_actor3_hops_9_walking
  dw sm7_pair_walks_off, sm7_actor3_walk, sm7_pan_with_actor3, sm7_actor3_walks_on
  dw sm7_wait_actor3_hop, wait_script2_8_frames, sm7_actor3_stands, sm7_actor1_jumps_off
  dw sm7_actor3_hops_7, sm7_actor3_hops_back, sm7_actor3_lands, sm7_actor3_hops_9
  dw sm7_actor3_walks_after_hop, sm7_actor3_walks_to_edge, sm7_actor3_jumps_off, sm7_figure_walks_in
  dw sm7_figure_walks_to_place, wait_script2_32_frames, sm7_figure_hops, sm7_figure_lands
  dw wait_script2_32_frames, sm7_figure_takes_off, sm7_figure_jumps, wait_script2_64_frames
  dw sm7_end_scene

sm7_pair_walks_in:
  ld bc, $0608
  call set_scene_actor1_state_d
  ld bc, $0608
  call set_scene_actor2_state_d
  jp next_script2_state

; Actor 1 reads $88 on two frames; the step acts on the first.
sm7_pair_to_place:
  call move_actor2_right_slowly
  call move_actor1_right_slowly
  cp $88
  ret nz
  ld bc, $0500
  call set_scene_actor1_state_d
  ld bc, $0500
  call set_scene_actor2_state_d
  ld bc, $0F08
; Actor 3 in state B with a sequence of C, and the next step.
sm7_set_actor3_and_advance:
  call set_scene_actor3_state_d
  jp next_script2_state

sm7_actor3_walks_in:
  call move_actor3_right
  cp $60
  ret nz
  ld a, 3
  ld (w_actor_hop_3), a
  call request_effect_c8
  ld bc, $0D00
  jr sm7_set_actor3_and_advance

sm7_wait_actor3_hop:
  ld a, (w_actor_hop_3)
  and a
  ret nz
  jp next_script2_state

sm7_actor3_stands:
  ld bc, $0500
  jr sm7_set_actor3_and_advance

sm7_pair_hops_7:
  ld a, 7
  ld (w_actor_hop_1), a
  ld (w_actor_hop_2), a
  jp next_script2_state

sm7_wait_pair_hop:
  ld a, (w_actor_hop_2)
  and a
  ret nz
  jp next_script2_state

sm7_pair_hops_13:
  ld a, $0D
  ld (w_actor_hop_1), a
  ld (w_actor_hop_2), a
  ld bc, $0C00
  call set_scene_actor1_state_d
  ld bc, $0C00
  call set_scene_actor2_state_d
  jp next_script2_state

; While a hop runs the step's count waits at 0, so it counts from the landing.
sm7_pair_lands:
  wait_frames_after_hop w_actor_hop_2, jr, .hold, 8
  ld bc, $0100
  call set_scene_actor1_state_d
  ld bc, $0100
  call set_scene_actor2_state_d
  ld a, 7
  ld (w_actor_hop_3), a
  ld a, 9
  ld (w_actor_hop_1), a
  ld (w_actor_hop_2), a
  jp next_script2_state
.hold:
  hold_script2_timer

sm7_pair_walk_actor3_hops:
  ld a, (w_actor_hop_2)
  and a
  ret nz
  ld bc, $0F08
  call set_scene_actor1_state_d
  ld bc, $0F08
  call set_scene_actor2_state_d
  ld a, $0B
  ld (w_actor_hop_3), a
  ld bc, $0C00
  jp sm7_set_actor3_and_advance

; Actor 3 lands 8 frames after its hop while the pair walks.
sm7_actor3_lands_walking:
  call move_actor2_right
  call move_actor1_right
  wait_frames_after_hop w_actor_hop_3, jr, .hold, 8
  ld bc, $0100
  jp sm7_set_actor3_and_advance
.hold:
  hold_script2_timer

sm7_actor3_hops_9_walking:
  call move_actor2_right
  call move_actor1_right
sm7_actor3_hops_9:
  ld a, 9
  ld (w_actor_hop_3), a
  jp next_script2_state

sm7_pair_walks_off:
  call move_actor2_right
  call move_actor1_right
  cp $C0
  ret nz
  ld bc, $0500
  call set_scene_actor1_state_d
  ld bc, $0500
  call set_scene_actor2_state_d
  jp next_script2_state

sm7_actor3_walk:
  ld a, (w_actor_hop_3)
  and a
  ret nz
  ld bc, $0F08
  jp sm7_set_actor3_and_advance

; The nudge leaves HL at the scroll byte.
sm7_pan_with_actor3:
  call move_actor3_right
  call step_scroll_x_right
  ld a, (hl)
  cp $60
  ret nz
  jp next_script2_state

sm7_actor3_walks_on:
  call move_actor3_right
  cp $98
  ret nz
  ld a, 3
  ld (w_actor_hop_3), a
  call request_effect_c8
  ld bc, $0D00
  jp sm7_set_actor3_and_advance

; Actor 1 jumps off; the side script takes actor 2 after it.
sm7_actor1_jumps_off:
  ld a, $11
  ld (w_actor_hop_1), a
  ld bc, $0900
  call set_scene_actor1_state_d
  ld a, 1
  ld (w_script3_state), a
  jp next_script2_state

sm7_actor3_hops_7:
  ld a, (w_script2_timer)
  cp $20
  ret c
  ld a, 7
  ld (w_actor_hop_3), a
  jp next_script2_state

sm7_actor3_hops_back:
  ld a, (w_actor_hop_3)
  and a
  ret nz
  ld a, $0B
  ld (w_actor_hop_3), a
  ld bc, $0C00
  jp sm7_set_actor3_and_advance

sm7_actor3_lands:
  wait_frames_after_hop w_actor_hop_3, jr, .hold, 8
  ld bc, $0100
  jp sm7_set_actor3_and_advance
.hold:
  hold_script2_timer

sm7_actor3_walks_after_hop:
  ld a, (w_actor_hop_3)
  and a
  ret nz
  ld bc, $0F08
  jp sm7_set_actor3_and_advance

sm7_actor3_walks_to_edge:
  call move_actor3_right
  cp $C0
  ret nz
  ld bc, $0500
  jp sm7_set_actor3_and_advance

sm7_actor3_jumps_off:
  ld a, (w_script2_timer)
  cp 10
  ret c
  ld a, $0F
  ld (w_actor_hop_3), a
  ld bc, $0900
  jp sm7_set_actor3_and_advance

; All but actor 2, which the side script's hop still carries, vanish.
sm7_figure_walks_in:
  ld a, (w_actor_hop_3)
  and a
  ret nz
  ld bc, $0000
  call set_scene_actor1_state_d
  ld bc, $0000
  call set_scene_actor3_state_d
  ld bc, $0000
  call set_scene_actor4_state_e
  ld bc, $0000
  call set_scene_actor5_state_b
  ld bc, $0000
  call set_scene_actor6_state
  ld bc, $1908
  call set_up_scene_player
  jp next_script2_state

sm7_figure_walks_to_place:
  call move_player_x_right_by_2
  cp $B0
  ret c
  ld bc, $0100
  jr sm7_set_figure_and_advance

sm7_figure_hops:
  ld a, 3
  ld (w_player_hop), a
  ld bc, $0704
  jr sm7_set_figure_and_advance

sm7_figure_lands:
  ld a, (w_player_hop)
  and a
  ret nz
  ld bc, $0100
  jr sm7_set_figure_and_advance

sm7_figure_takes_off:
  ld a, 45
  ld (w_player_hop_counter), a
  xor a
  ld (h_sfx_request), a
  inc a
  ld (h_sfx_request + 1), a
  ld bc, $1502
  jr sm7_set_figure_and_advance

; One step of the jump a frame: 45 frames, 45 right and 48 lower.
sm7_figure_jumps:
  ld de, sm7_jump_y_steps_end
  ld c, 1
  call move_scene_player
  and a
  ret nz
  ld b, a
  ld c, a
; The figure in state B with a sequence of C, and the next step.
sm7_set_figure_and_advance:
  call set_up_scene_player
  jp next_script2_state

; The jump's Y steps, read forwards: 16 up, then 64 down.
sm7_jump_y_steps:
  db -3, -3, -2, -2, -2, -1, -1, -1, -1
  db 0, 0, 1, 1, 1, 1, 1, 1, 1, 1
  db 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2
  db 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3
sm7_jump_y_steps_end:
  ds 8, 0                              ; not used

sm7_end_scene:
  xor a
  ld (w_scene_busy), a
  ld (w_script2_state), a
  ret

; From step 23 on: actor 2 walks on to the edge and jumps off after actor 1.
; It stays in state 4 once done.
run_sub_mode7_side_script:
  ld a, (w_script3_state)
  cp 4
  ret nc
  rst $28
  dw sm7_side_idle, sm7_side_actor2_walks, sm7_side_actor2_to_edge, sm7_side_actor2_jumps_off

sm7_side_actor2_walks:
  ld hl, w_script3_timer
  inc (hl)
  ld a, (hl)
  cp $10
  ret c
  ld bc, $0608
  call set_scene_actor2_state_d
  jp next_script3_state

sm7_side_actor2_to_edge:
  call move_actor2_right_slowly
  cp $C0
  ret c
  ld bc, $0500
  call set_scene_actor2_state_d
  jp next_script3_state

sm7_side_actor2_jumps_off:
  ld hl, w_script3_timer
  inc (hl)
  ld a, (hl)
  cp 8
  ret c
  ld a, $11
  ld (w_actor_hop_2), a
  ld bc, $0900
  call set_scene_actor2_state_d
  jp next_script3_state

sm7_side_idle:
  ret
