; Sub-mode 3, two scenes. Scene 1: a pair of objects, one above the other,
; bobs in opposite phases; the figure walks in from the left, stops and hops,
; then the camera pans right while the pair drifts slowly right until it has
; left the picture. The entry runs the step list.

  org $5F6F
run_sub_mode3:
  ld a, (w_game_substate)
  rst $28
  scene_steps_opening
  dw run_sub_mode3_scene1
  dw fade_out_to_dark
  scene_steps_next_part
  dw fade_in_from_black, run_fall_scene
  scene_steps_closing

run_sub_mode3_scene1:
  call run_sub_mode3_scene1_script
  call_while_set w_player_hop, run_player_hop
  call run_scene_player
  call bob_and_draw_pair
  jp end_scene_part_frame

; Every 8th frame one bob step: the upper object moves by the step of the
; index in the low four bits of its counter, the lower one the other way;
; then both drawn, the lower one below the upper one's X.
bob_and_draw_pair:
  ldh a, (h_frame_tick)
  and 7
  jr nz, .draw
  ld hl, w_scene_actor1 - 1
  ld a, (hl)
  inc (hl)
  and $0F
  ld e, a
  ld d, 0
  ld hl, scene_pair_bob_steps
  add hl, de
  ld b, (hl)
  ld hl, w_scene_actor1
  ld a, (hl)
  add a, b
  ld (hl), a
  ld hl, w_scene_actor2
  ld a, (hl)
  sub b
  ld (hl), a
.draw:
  call run_scene_actor1_still
  ld a, (w_scene_actor1 + 1)
  ld (w_scene_actor2 + 1), a
  jp run_scene_actor2_still

; The upper object's Y steps by bob index: up three and back, then down three
; and back, so the pair returns to its start every 16 steps.
scene_pair_bob_steps:
  db -1, -1, -1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, -1, -1, -1

; Scene 1's script: figure states are B state, C length.
  org $6031
run_sub_mode3_scene1_script:
  ld hl, w_script_timer
  inc (hl)
  ld a, (w_script_state)
  rst $28
  dw wait_script_32_frames, sm3_figure_walks_in, sm3_figure_stops, wait_script_32_frames
  dw sm3_figure_hops, sm3_figure_lands, wait_script_32_frames, sm3_camera_pans
  dw sm3_pair_drifts_out, sm3_scene1_ends

sm3_figure_walks_in:
  ld bc, $0908
  call set_up_scene_player
  jp next_script_state

; From X $D0 past the wrap to $20.
sm3_figure_stops:
  call move_player_x_right_by_2
  cp $20
  ret nz
  ld bc, $0100
  call set_up_scene_player
  jp next_script_state

sm3_figure_hops:
  ld a, 3                              ; hop kind 2
  ld (w_player_hop), a
  ld bc, $0704
  call set_up_scene_player
  jp next_script_state

sm3_figure_lands:
  ld a, (w_player_hop)
  and a
  ret nz
  ld bc, $0100
  call set_up_scene_player
  jp next_script_state

; The camera follows right to $60 while the pair drifts a pixel every fourth
; tick; the figure stays behind and leaves the picture to the left.
sm3_camera_pans:
  ld hl, w_scene_actor1 + 1
  call increment_position_byte_every_4th_tick
  call step_scroll_x_right
  ld a, (hl)
  cp $60
  ret nz
  jp next_script_state

; X $20 is met after the wrap past $FF: the pair has left on the right.
sm3_pair_drifts_out:
  ld hl, w_scene_actor1 + 1
  call increment_position_byte_every_4th_tick
  ld a, (hl)
  cp $20
  ret nz
  jp next_script_state

sm3_scene1_ends:
  xor a
  ld (w_scene_busy), a
  ld (w_script_state), a
  ret
