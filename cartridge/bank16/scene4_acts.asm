; Scene 4's three acts: the first replays scene 3's first act with three
; more figures that drop in, a turning figure and the player figure falling
; out at the bottom; in the second the view scrolls down with the falling
; figure until it sinks out of view; in the third it lands, the view jolts
; and it bounces once.

; Effect EFFECT requested (8 bytes).
scene4_sound macro effect
  ld hl, h_sfx_request
  ld (hl), 0
  inc hl
  ld (hl), effect
  endm

; The motion machine ROUTINE run while its STATE_BYTE is not 0 (7 bytes).
scene4_run_motion macro state_byte, routine
  ld a, (state_byte)
  and a
  call nz, routine
  endm

; Act 1's opening: the split opens over the player figure and actor 7.
  org $5BE7
scene4_act_1_opening:
  call split_opening
  call run_scene_player
  call scene_actor7_turn
  jp end_sprite_frame

; Act 1's frame: the script, the motion machines in use, the player figure,
; the figures, then the end with a change of screen.
scene4_act_1:
  call scene4_act_1_script
  scene4_run_motion w_actor0_mover_state, run_actor0_motion
  scene4_run_motion w_actor1_mover_state, run_actor1_motion
  scene4_run_motion w_actor2_mover_state, run_actor2_motion
  scene4_run_motion w_actor3_mover_state, run_actor3_motion
  scene4_run_motion w_actor4_mover_state, run_actor4_motion
  scene4_run_motion w_actor5_mover_state, run_actor5_motion
  call run_scene_player
  call scene_actor0_walker_2f
  call scene_actor1_walker_2f
  call scene_actor2_walker_2f
  call scene_actor6_pose
  call scene_actor5_still_2f
  call scene_actor4_still_2f
  call scene_actor3_still_2f
  call scene_actor7_turn
  jp end_section_with_screen

; The fades around act 2 scroll the view on with the figure; neither draws
; the figure.
scene4_fade_in_scrolling:
  call fade_in_from_black
  jp move_scene_player_and_view_down

; Act 2's frame: figure and view down, the script, the figure, the end.
scene4_act_2:
  call move_scene_player_and_view_down
  call scene4_act_2_script
  call run_scene_player
  jp end_section_with_screen

scene4_fade_out_scrolling:
  call fade_out_to_dark
  jp move_scene_player_and_view_down

scene4_fade_in_with_figure:
  call fade_in_from_black
  call run_scene_player
  jp end_sprite_frame

; Act 3's frame: the script, the view's jolt while it runs, the player
; figure, actor 3, then the end without a change of screen.
scene4_act_3:
  call scene4_act_3_script
  ld a, (w_shake_flags)
  bit 4, a
  call nz, jolt_scene_view
  call run_scene_player
  call scene_actor3_settle
  jp end_section_without_screen

scene4_act_3_script:
  scene_script_head
  dw scene_script_wait_40, scene4_rest_then_anim_2b, scene4_rest_then_edge_down, scene_script_wait_40
  dw scene4_player_lands, scene4_player_bounces, scene4_wait_b4, scene4_player_anim_2f
  dw scene4_wait_26, scene4_player_anim_2c, scene4_wait_player_anim, scene_script_wait_20
  dw scene4_start_actor3_settle, scene4_wait_actor3_settled, scene_script_wait_40, end_scene_script

; The rest of the state once the script's frame counter reaches FRAMES.
scene4_after_frames macro frames
  ld a, (w_script_timer)
  cp frames
  ret c
  endm

scene4_rest_then_anim_2b:
  scene4_after_frames $78
  ld bc, $2B08
  jp start_player_animation

scene4_rest_then_edge_down:
  scene4_after_frames $78
  ld hl, w_player_screen_y
  inc (hl)
  jp next_scene_script_state

; The fall onto the ground at y $48 or below, snapped to a multiple of 8;
; the view starts its jolt with the landing sound.
scene4_player_lands:
  ld hl, w_player_screen_y
  call scene_fall
  cp $48
  ret c
  and $F8
  ld (hl), a
  ld a, $10
  ld (w_shake_flags), a
  xor a
  ld (w_shake_phase_x), a
  scene4_sound $29
  jp next_scene_script_state

; One step of the bounce a frame, from the script's frame counter; the
; marker after the last step ends it with a sound.
scene4_player_bounces:
  ld hl, scene4_bounce_steps - 1
  ld a, (w_script_timer)
  ld e, a
  ld d, 0
  add hl, de
  ld a, (w_player_screen_y)
  add (hl)
  ld (w_player_screen_y), a
  inc hl
  ld a, (hl)
  cp $80
  ret nz
  scene4_sound $11
  jp next_scene_script_state

; The bounce's change of y a frame: up, then down by as much; $80 ends it.
scene4_bounce_steps:
  db $FC, $FD, $FD, $FE, $FE, $FF, $FF, $00, $00, $01, $01, $02, $02, $03, $03, $04
  db $80

scene4_wait_b4:
  scene_script_wait_until $B4
scene4_player_anim_2f:
  ld bc, $2F04
  jp start_player_animation
scene4_wait_26:
  scene_script_wait_until $26
scene4_player_anim_2c:
  ld bc, $2C04
  jp start_player_animation

; The script's next state once the byte at COUNTER is 0 (8 bytes).
scene4_wait_zero macro counter
  ld a, (counter)
  and a
  ret nz
  jp next_scene_script_state
  endm

scene4_wait_player_anim:
  scene4_wait_zero w_scene_player_anim_timer

scene4_start_actor3_settle:
  ld bc, $0108
  call set_scene_actor3_settle
  jp next_scene_script_state

scene4_wait_actor3_settled:
  scene4_wait_zero w_scene_actor_3 + SCENE_REC_TIMER

scene4_act_2_script:
  scene_script_head
  dw scene_script_wait_40, scene4_wait_20_then_sound_ca, scene4_player_sinks, scene_script_wait_40
  dw end_scene_script

; The figure one line a frame lower than the view, until it is $A0 below
; the view's top, where it is no longer drawn.
scene4_player_sinks:
  ld hl, w_player_screen_y
  inc (hl)
  ldh a, (h_scroll_y)
  ld b, a
  ld a, (hl)
  sub b
  cp $A0
  ret nz
  ld bc, 0
  jp start_player_animation

scene4_act_1_script:
  scene_script_head
  dw scene_script_wait_40, scene3_drop_actor6, scene4_drop_actor6, scene3_wait_3c
  dw scene3_player_anim_0e, scene3_wait_player_anim, scene3_player_anim_19, scene3_walk_to_actor6
  dw scene3_actor6_leaps, scene3_wait_14, scene3_player_anim_0b, scene3_wait_player_anim
  dw scene3_wait_3c_again, scene4_drop_actor0, scene3_wait_18, scene4_drop_actor1
  dw scene3_wait_18, scene4_drop_actor2, scene3_wait_3c, scene3_player_anim_0c
  dw scene3_wait_player_anim, scene3_player_anim_1a, scene3_walk_past_actor0, scene3_walk_past_actor1
  dw scene3_walk_past_actor2, scene3_walk_left_to_stand, scene3_hide_after_leaps, scene_script_wait_40
  dw scene4_drop_actor3, scene3_wait_20, scene4_drop_actor4, scene3_wait_20
  dw scene4_drop_actor5, scene3_wait_actor5_machine, scene_script_wait_20, scene3_player_anim_12
  dw scene3_wait_player_anim_act_3, scene_script_wait_20, scene4_player_anim_09, scene4_walk_right_to_50
  dw scene_script_wait_20, scene4_turn_actor7, scene4_after_actor7_turn, scene4_wait_20_then_sound_ca
  dw scene4_player_falls_out, scene_script_wait_40, end_scene_script

; Actor 6 falls onto line $48 once it passes $4C and stands, with a sound.
scene4_drop_actor6:
  ld hl, w_scene_actor_6
  call scene_fall
  cp $4C
  ret c
  ld a, $48
  ld (hl), a
  ld bc, $0208
  call set_scene_actor6_pose
  scene4_sound $C3
  jp next_scene_script_state

; The actor of SETTER shown from position 0, its motion count cleared and
; its machine started on the drop that hops twice (18 bytes).
scene4_drop_with_count macro setter, count, machine
  ld bc, $0100
  call setter
  xor a
  ld (count), a
  ld a, 6
  ld (machine), a
  jp next_scene_script_state
  endm

scene4_drop_actor0:
  scene4_drop_with_count set_scene_actor0_walker_2f, w_actor0_motion_count, w_actor0_mover_state
scene4_drop_actor1:
  scene4_drop_with_count set_scene_actor1_walker_2f, w_actor1_motion_count, w_actor1_mover_state
scene4_drop_actor2:
  scene4_drop_with_count set_scene_actor2_walker_2f, w_actor2_motion_count, w_actor2_mover_state

; The same with the machine on the drop that hops once (14 bytes).
scene4_drop macro setter, machine
  ld bc, $0100
  call setter
  ld a, 4
  ld (machine), a
  jp next_scene_script_state
  endm

scene4_drop_actor3:
  scene4_drop set_scene_actor3_still_2f, w_actor3_mover_state
scene4_drop_actor4:
  scene4_drop set_scene_actor4_still_2f, w_actor4_mover_state
scene4_drop_actor5:
  scene4_drop set_scene_actor5_still_2f, w_actor5_mover_state

scene4_player_anim_09:
  ld bc, $0908
  jp start_player_animation

; Two pixels right a frame until x $50, then it stands.
scene4_walk_right_to_50:
  call move_scene_player_right_2
  cp $50
  ret c
  ld bc, $0100
  jp start_player_animation

; Actor 7 turns with a sound.
scene4_turn_actor7:
  ld bc, $0204
  call set_scene_actor7_turn
  scene4_sound $1F
  jp next_scene_script_state

; Once actor 7 has turned, the player figure's animation 7.
scene4_after_actor7_turn:
  ld a, (w_scene_actor_7 + SCENE_REC_TIMER)
  and a
  ret nz
  scene_player_animation $07, $04
  jp next_scene_script_state

scene4_wait_20_then_sound_ca:
  scene4_after_frames $20
  scene4_sound $CA
  jp next_scene_script_state

; The figure falls out at the bottom: at y $80 or below it is no longer
; drawn.
scene4_player_falls_out:
  ld hl, w_player_screen_y
  call scene_fall
  cp $80
  ret c
  ld bc, 0
  jp start_player_animation
