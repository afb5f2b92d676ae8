; Sub-mode 2, scene 1's script: the figure walks in to the stack of objects,
; which blinks five times; the figure hops, plays its one-shot animation and
; walks out to the right. Each step waits for its moment and advances; the
; figure's states are set through the shared tail (B state, C length).

run_sub_mode2_scene1_script:
  ld hl, w_script_timer
  inc (hl)
  ld a, (w_script_state)
  rst $28
  dw wait_script_64_frames, sm2_figure_walks_in, sm2_figure_stops_at_stack, wait_script_32_frames
  dw sm2_blink_stack, wait_script_16_frames, sm2_figure_hops, sm2_figure_lands
  dw wait_script_32_frames, sm2_figure_turns, sm2_figure_walks_out, sm2_figure_leaves
  dw wait_script_64_frames, sm2_scene1_ends

sm2_figure_walks_in:
  ld bc, $0A08
  jr sm2_set_figure_and_advance

sm2_figure_stops_at_stack:
  call move_player_x_left_by_2
  cp $48
  ret nz
  ld a, 5
  ld (w_scene_actor4 - 1), a           ; the stack's blinks
  ld b, 2
  ld c, 0
sm2_set_figure_and_advance:
  call set_up_scene_player
  jp next_script_state

; Every 10 frames the stack shows or hides; the fifth hide advances.
sm2_blink_stack:
  ld a, (w_script_timer)
  cp $0A
  ret nz
  xor a
  ld (w_script_timer), a
  ld a, (w_scene_actor4 + 6)
  and a
  jr nz, .hide
  ld b, 1
  ld c, 0
  jp set_scene_actor4_state_e
.hide:
  xor a
  ld b, a
  ld c, a
  call set_scene_actor4_state_e
  ld a, (w_scene_actor4 - 1)
  dec a
  ld (w_scene_actor4 - 1), a
  ret nz
  jp next_script_state

sm2_figure_hops:
  ld a, 5                              ; hop kind 3
  ld (w_player_hop), a
  ld bc, $0804
  jr sm2_set_figure_and_advance

sm2_figure_lands:
  ld a, (w_player_hop)
  and a
  ret nz
  ld bc, $0200
  jr sm2_set_figure_and_advance

sm2_figure_turns:
  ld bc, $1204
  jr sm2_set_figure_and_advance

; Once the one-shot animation has come to rest.
sm2_figure_walks_out:
  ld a, (w_scene_player_anim_timer)
  and a
  ret nz
  ld bc, $1908
  jr sm2_set_figure_and_advance

sm2_figure_leaves:
  call move_player_x_right_by_2
  cp $B0
  ret nz
  ld bc, $0000
  jr sm2_set_figure_and_advance

sm2_scene1_ends:
  xor a
  ld (w_scene_busy), a
  ld (w_script_state), a
  ret
