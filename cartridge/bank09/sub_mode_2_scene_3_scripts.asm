; Sub-mode 2, scene 3's scripts. The main script starts two sub-scripts, one
; per bit of w_scene_busy, that walk actors 2 and 3 as it walks actor 1: each
; walks in, hops once at X $60 and walks out left. Once all three have left,
; the held object rises and flies off to the right while the figure walks in,
; hops, plays its one-shot animation and walks out to the right. The
; sub-scripts run before the main step in every frame.

run_sub_mode2_scene3_scripts:
  ld a, (w_scene_busy)
  bit 1, a
  call nz, run_sm2_actor2_walk
  ld a, (w_scene_busy)
  bit 2, a
  call nz, run_sm2_actor3_walk
  script2_dispatch
  dw wait_script2_64_frames, sm2_column_walks_in, sm2_actor1_hops, sm2_actor1_lands
  dw sm2_actor1_walks_out, sm2_column_gone, sm2_figure_comes, sm2_top_takes_off
  dw sm2_top_flies_figure_walks, sm2_top_flies_figure_hops, sm2_figure_lands_again, wait_script2_32_frames
  dw sm2_figure_turns_again, sm2_figure_walks_out_again, sm2_figure_leaves_again, wait_script2_64_frames
  dw sm2_scene3_ends

sm2_column_walks_in:
  ld hl, w_scene_busy
  set 1, (hl)
  set 2, (hl)
  ld bc, $0E08
  call set_scene_actor1_state_d
  ld bc, $0E08
  call set_scene_actor2_state_d
  ld bc, $0E08
  call set_scene_actor3_state_d
  ld bc, $0100
  call set_scene_actor4_state_e
  ld bc, $0100
  call set_scene_actor5_state_b
  ld bc, $0100
  call set_scene_actor6_state
  jp next_script2_state

sm2_actor1_hops:
  call move_actor1_left
  cp $60
  ret nz
  ld bc, $0304
  call set_scene_actor7_state_a
  ld a, 3                              ; a small hop drifting left
  ld (w_actor_hop_1), a
  ld bc, $0800
  call set_scene_actor1_state_d
  jp next_script2_state

sm2_actor1_lands:
  ld a, (w_actor_hop_1)
  and a
  ret nz
  ld bc, $0E08
  call set_scene_actor1_state_d
  jp next_script2_state

sm2_actor1_walks_out:
  call move_actor1_left
  cp $F0
  ret nz
  ld bc, $0000
  call set_scene_actor1_state_d
  jp next_script2_state

; Once both sub-scripts have ended the object is let go, two pixels lower.
sm2_column_gone:
  ld a, (w_scene_busy)
  and %110
  ret nz
  xor a
  ld (w_scene_track_flag), a
  ld bc, $0400
  call set_scene_actor7_state_a
  ld a, (w_scene_actor7)
  add a, 2
  ld (w_scene_actor7), a
  jp next_script2_state

sm2_figure_comes:
  sm2_return_before_frame $28
  ld bc, $1A08
  jr sm2_set_figure_and_next_step

; The object rises four pixels and starts its flight from phase 0.
sm2_top_takes_off:
  call move_player_x_left_by_2
  cp $A8
  ret nz
  ld bc, $0206
  call set_scene_actor7_state_a
  ld a, (w_scene_actor7)
  sub 4
  ld (w_scene_actor7), a
  ld hl, w_scene_actor7 - 1
  ld (hl), 0
  jp next_script2_state

sm2_top_flies_figure_walks:
  call take_off_scene_actor7
  call move_player_x_left_by_2
  cp $70
  ret nz
  ld b, 2
  ld c, 0
  jr sm2_set_figure_and_next_step

; The only test for "at least" among the positions: the flight moves one
; pixel a step.
sm2_top_flies_figure_hops:
  call take_off_scene_actor7
  ld a, (w_scene_actor7 + 1)
  cp $B0
  ret c
  ld a, 5                              ; hop kind 3
  ld (w_player_hop), a
  ld bc, $0804
  jr sm2_set_figure_and_next_step

sm2_figure_lands_again:
  ld a, (w_player_hop)
  and a
  ret nz
  ld bc, $0200
  jr sm2_set_figure_and_next_step

sm2_figure_turns_again:
  ld bc, $1204
  jr sm2_set_figure_and_next_step

sm2_figure_walks_out_again:
  ld a, (w_scene_player_anim_timer)
  and a
  ret nz
  ld bc, $1908
  jr sm2_set_figure_and_next_step

sm2_figure_leaves_again:
  call move_player_x_right_by_2
  cp $B0
  ret nz
  ld bc, $0000
; The figure's state B with length C, then script 2's next step.
sm2_set_figure_and_next_step:
  call set_up_scene_player
  jp next_script2_state

sm2_scene3_ends:
  ld hl, w_scene_busy
  res 0, (hl)
  xor a
  ld (w_script2_state), a
  ret

; Actor 2's walk, on w_script3_state.
run_sm2_actor2_walk:
  ld a, (w_script3_state)
  rst $28
  dw sm2_actor2_hops, sm2_actor2_lands, sm2_actor2_walks_out, sm2_actor2_walk_ends

sm2_actor2_hops:
  call move_actor2_left
  cp $60
  ret nz
  ld a, 3                              ; a small hop drifting left
  ld (w_actor_hop_2), a
  ld bc, $0800
sm2_set_actor2_and_advance:
  call set_scene_actor2_state_d
  jp next_script3_state

sm2_actor2_lands:
  ld a, (w_actor_hop_2)
  and a
  ret nz
  ld bc, $0E08
  jr sm2_set_actor2_and_advance

sm2_actor2_walks_out:
  call move_actor2_left
  cp $F0
  ret nz
  ld bc, $0000
  jr sm2_set_actor2_and_advance

sm2_actor2_walk_ends:
  ld hl, w_scene_busy
  res 1, (hl)
  xor a
  ld (w_script3_state), a
  ret

; Actor 3's walk, on w_script4_state: it starts as actor 1 reaches X $60.
run_sm2_actor3_walk:
  ld a, (w_script4_state)
  rst $28
  dw sm2_actor3_waits_for_actor1, sm2_actor3_hops, sm2_actor3_lands_in_walk, sm2_actor3_walks_out_in_walk
  dw sm2_actor3_walk_ends

sm2_actor3_waits_for_actor1:
  ld a, (w_scene_actor1 + 1)
  cp $60
  ret nz
  jp next_script4_state

sm2_actor3_hops:
  call move_actor3_left
  cp $60
  ret nz
  ld a, 3                              ; a small hop drifting left
  ld (w_actor_hop_3), a
  ld bc, $0800
sm2_set_actor3_and_advance:
  call set_scene_actor3_state_d
  jp next_script4_state

sm2_actor3_lands_in_walk:
  ld a, (w_actor_hop_3)
  and a
  ret nz
  ld bc, $0E08
  jr sm2_set_actor3_and_advance

sm2_actor3_walks_out_in_walk:
  call move_actor3_left
  cp $F0
  ret nz
  ld bc, $0000
  jr sm2_set_actor3_and_advance

; The script's state stays at its last step.
sm2_actor3_walk_ends:
  ld hl, w_scene_busy
  res 2, (hl)
  ret
