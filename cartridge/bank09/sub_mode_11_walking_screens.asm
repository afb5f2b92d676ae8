; Sub-mode 11, three screens: on each the figure walks in, stops, plays its
; poses and walks on as the screen's script says, with actors 4 and 8
; standing by; the third adds the figure's jump, the picture's shakes and
; actor 4 rising. The entry runs the step list; a screen's frame runs its
; script, on the third screen the shakes, then the actors and the figure and
; the frame end.

  org $7BB8
run_sub_mode11:
  ld a, (w_game_substate)
  rst $28
  scene_steps_opening
  dw run_sub_mode11_screen0
  dw fade_out_to_dark
  scene_steps_next_part
  dw fade_in_from_black, run_sub_mode11_screen1
  dw fade_out_to_dark
  scene_steps_next_part
  dw fade_in_from_black, run_sub_mode11_screen2
  scene_steps_closing

run_sub_mode11_screen0:
  call run_sub_mode11_screen0_script
  call run_sub_mode11_figures
  jp end_scene_part_frame

; The figure's jump while it runs, actors 4 and 8, and the figure.
run_sub_mode11_figures:
  call_while_set w_player_hop, run_player_hop
  call run_scene_actor4_stills
  call run_scene_actor8_loop
  jp run_scene_player

run_sub_mode11_screen1:
  call run_sub_mode11_screen1_script
  call run_sub_mode11_figures
  jp end_scene_part_frame

run_sub_mode11_screen2:
  call run_sub_mode11_screen2_script
  call shake_scroll_x
  call shake_scroll_y
  call run_sub_mode11_figures
  jp end_scene_step_frame

run_sub_mode11_screen1_script:
  ld hl, w_script_timer
  inc (hl)
  ld a, (w_script_state)
  rst $28
  dw wait_script_32_frames, sm11_walk, sm11_walk_to_48, sm11_walk_and_pan_to_60
  dw wait_script_16_frames, sm11_pose_0f_after_32, sm11_wait_pose, wait_script_64_frames
  dw sm11_start_actor8, wait_script_128_frames, sm11_pose_10, sm11_wait_pose
  dw wait_script_16_frames, sm11_walk, sm11_walk_to_18, wait_script_64_frames
  dw sm11_end_screen

; The walks step X by 2 from even starts, so they meet their marks exactly.
sm11_walk_to_48:
  call move_player_x_right_by_2
  cp $48
  ret nz
  jp next_script_state

; The scroll's step leaves HL at the scroll byte.
sm11_walk_and_pan_to_60:
  call move_player_x_right_by_2
  call step_scroll_x_right_by_2
  ld a, (hl)
  cp $60
  ret nz
  ld bc, $0100
  jp sm11_pose_and_advance

sm11_start_actor8:
  ld bc, $0110
  call set_scene_actor8_state
  jp next_script_state

; From $D0 past $FF round to $18.
sm11_walk_to_18:
  call move_player_x_right_by_2
  cp $18
  ret nz
  ld bc, $0000
  jp sm11_pose_and_advance

run_sub_mode11_screen0_script:
  ld hl, w_script_timer
  inc (hl)
  ld a, (w_script_state)
  rst $28
  dw wait_script_64_frames, sm11_pan_down_to_90, wait_script_64_frames, sm11_walk
  dw sm11_walk_to_48_and_stand, sm11_pose_0f_after_32, sm11_wait_pose, wait_script_96_frames
  dw sm11_pose_10, sm11_wait_pose, wait_script_32_frames, sm11_walk
  dw sm11_walk_to_d0, wait_script_64_frames, sm11_end_screen

; One pixel on even ticks, from $E0 round through 0 to $90: 176 moves.
sm11_pan_down_to_90:
  call nudge_scroll_y_down
  cp $90
  ret nz
  jp next_script_state

sm11_walk:
  ld bc, $0908
; The figure's pose B for C frames (0: still at once), and the next step.
sm11_pose_and_advance:
  call set_up_scene_player
  jp next_script_state

sm11_walk_to_48_and_stand:
  call move_player_x_right_by_2
  cp $48
  ret nz
  ld bc, $0100
  jp sm11_pose_and_advance

sm11_pose_0f_after_32:
  ld a, (w_script_timer)
  cp $20
  ret c
  ld bc, $0F04
  jp sm11_pose_and_advance

; Until the pose has run out into a still one.
sm11_wait_pose:
  ld a, (w_scene_player_anim_timer)
  and a
  ret nz
  jp next_script_state

sm11_pose_10:
  ld bc, $1004
  jp sm11_pose_and_advance

sm11_walk_to_d0:
  call move_player_x_right_by_2
  cp $D0
  ret nz
  ld bc, $0000
  jp sm11_pose_and_advance

; The frame end then ends the screen in this same frame.
sm11_end_screen:
  xor a
  ld (w_scene_busy), a
  ld (w_script_state), a
  ret

run_sub_mode11_screen2_script:
  ld hl, w_script_timer
  inc (hl)
  ld a, (w_script_state)
  rst $28
  dw wait_script_32_frames, sm11_walk, sm11_walk_to_48, sm11_walk_and_pan_to_60
  dw wait_script_64_frames, sm11_pose_11, sm11_wait_pose, wait_script_32_frames
  dw sm11_pose_12, sm11_wait_pose, wait_script_32_frames, sm11_actor4_state_2
  dw sm11_actor4_state_3_after_8, wait_script_32_frames, sm11_jump, sm11_land
  dw wait_script_32_frames, sm11_shakes_on, wait_script_32_frames, sm11_actor4_rises
  dw wait_script_32_frames, sm11_walk, sm11_walk_to_d8, sm11_pose_0f_after_32
  dw sm11_wait_pose, wait_script_64_frames, sm11_end_screen

sm11_pose_11:
  ld bc, $1104
  jp sm11_pose_and_advance

sm11_pose_12:
  ld bc, $1204
  jp sm11_pose_and_advance

sm11_actor4_state_2:
  ld bc, $0200
; Actor 4 in state B, and the next step.
sm11_set_actor4_and_advance:
  call set_scene_actor4_state_d
  jp next_script_state

sm11_actor4_state_3_after_8:
  ld a, (w_script_timer)
  cp 8
  ret c
  ld bc, $0300
  jr sm11_set_actor4_and_advance

; A hop of kind 3: a jump with a second, smaller one.
sm11_jump:
  ld a, 5
  ld (w_player_hop), a
  ld bc, $0704
  jp sm11_pose_and_advance

sm11_land:
  ld a, (w_player_hop)
  and a
  ret nz
  ld bc, $0100
  jp sm11_pose_and_advance

; Both shakes from their first phase, the picture one pixel up and left.
sm11_shakes_on:
  ld hl, w_shake_flags
  set 0, (hl)
  set 1, (hl)
  ld hl, h_scroll_y
  dec (hl)
  ld hl, h_scroll_x
  dec (hl)
  xor a
  ld (w_shake_phase_y), a
  ld (w_shake_phase_x), a
  jp next_script_state

; Actor 4 rises a pixel every 8 frames; at $E0 the shakes stop and the
; picture goes back to $90, $60 whatever phase they were in.
sm11_actor4_rises:
  ld a, (w_script_timer)
  and 7
  ret nz
  ld hl, w_scene_actor4
  dec (hl)
  ld a, (hl)
  cp $E0
  ret nz
  xor a
  ld (w_shake_flags), a
  ld a, $90
  ldh (h_scroll_y), a
  ld a, $60
  ldh (h_scroll_x), a
  jp next_script_state

sm11_walk_to_d8:
  call move_player_x_right_by_2
  cp $D8
  ret nz
  ld bc, $0100
  jp sm11_pose_and_advance
