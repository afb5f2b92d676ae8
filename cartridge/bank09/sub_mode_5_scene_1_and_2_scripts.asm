; Sub-mode 5, the scripts of scenes 1 and 2: the figure walks in and stops,
; then rises in its hop while the background pans to the side, and walks on
; out (scene 1); or plays its one-shot animation while the background pans
; down (scene 2). The figure's states are set through scene 1's shared tail
; (B state, C length).

run_sub_mode5_scene2_script:
  ld hl, w_script_timer
  inc (hl)
  ld a, (w_script_state)
  rst $28
  dw wait_script_32_frames, sm5_scene2_figure_walks_in, sm5_scene2_figure_stops, wait_script_32_frames
  dw sm5_figure_one_shot, sm5_figure_comes_to_rest, wait_script_64_frames, sm5_scroll_pans_down
  dw wait_script_96_frames, sm5_scene2_ends

sm5_scene2_figure_walks_in:
  ld bc, $0908
  jr sm5_set_figure_and_advance

sm5_scene2_figure_stops:
  call move_player_x_right_by_2
  cp $50
  ret nz
  ld bc, $0100
  jr sm5_set_figure_and_advance

sm5_figure_one_shot:
  ld bc, $0F04
  jr sm5_set_figure_and_advance

sm5_figure_comes_to_rest:
  ld a, (w_scene_player_anim_timer)
  and a
  ret nz
  jp next_script_state

; One line up on every other frame, to $E0; then the figure vanishes.
sm5_scroll_pans_down:
  call nudge_scroll_y_up
  cp $E0
  ret nz
  ld b, 0
  ld c, 0
  jr sm5_set_figure_and_advance

sm5_scene2_ends:
  xor a
  ld (w_scene_busy), a
  ld (w_script_state), a
  ret

run_sub_mode5_scene1_script:
  ld hl, w_script_timer
  inc (hl)
  ld a, (w_script_state)
  rst $28
  dw wait_script_32_frames, sm5_figure_walks_in, sm5_figure_stops, wait_script_32_frames
  dw sm5_figure_rises, sm5_figure_risen, wait_script_64_frames, sm5_scroll_pans_right
  dw wait_script_32_frames, sm5_figure_walks_on, sm5_figure_leaves, wait_script_64_frames
  dw sm5_scene1_ends

sm5_figure_walks_in:
  ld bc, $0908
sm5_set_figure_and_advance:
  call set_up_scene_player
  jp next_script_state

; From X $D0 round through $00 to $30.
sm5_figure_stops:
  call move_player_x_right_by_2
  cp $30
  ret nz
  ld bc, $0100
  jr sm5_set_figure_and_advance

sm5_figure_rises:
  ld a, 1                              ; hop kind 1, the rise
  ld (w_player_hop), a
  ld bc, $0704
  jr sm5_set_figure_and_advance

sm5_figure_risen:
  ld a, (w_player_hop)
  and a
  ret nz
  jp next_script_state

sm5_scroll_pans_right:
  call step_scroll_x_right
  ld a, (hl)
  cp $60
  ret nz
  jp next_script_state

; Back at its first height for the walk out.
sm5_figure_walks_on:
  ld a, $48
  ld (w_player_screen_y), a
  ld bc, $1908
  jr sm5_set_figure_and_advance

sm5_figure_leaves:
  call move_player_x_right_by_2
  cp $10
  ret nz
  ld bc, $0000
  jr sm5_set_figure_and_advance

sm5_scene1_ends:
  xor a
  ld (w_scene_busy), a
  ld (w_script_state), a
  ret
