; The object scripts of the shared closing sections: each frame the script
; timer counts, then the state runs. The waits and cues are the timeline's;
; every script ends idle and stays so until its section ends.

; Sections 1 and 3: the player figure walks left and out of the picture; in
; section 3 (w_scene_section 2) both movers start programme $11 on cue 0.
  org $5127
run_closing_walk_script:
  ld hl, w_script_timer
  inc (hl)
  ld a, (w_script_state)
  rst $28
  dw closing_walk_place_player, script_wait_cue_2, closing_walk_start, closing_walk_left
  dw script_wait_cue_3, closing_walk_on, closing_walk_off, scene_machine_rest

closing_walk_place_player:
  ld a, $48
  ld (w_player_screen_y), a
  ld a, $C0
  ld (w_player_screen_x), a
  ld c, $17
  call send_xqv_command_c
  jp next_scene_script_state

; Actor 3 joins the figure, which walks quietly.
closing_walk_start:
  ld bc, $0100
  call set_scene_actor3_stills
  ld hl, w_actor3_follow
  ld (hl), 1
  ld hl, w_player_sfx_mute
  ld (hl), 1
  ld a, (w_scene_select)
  cp 6
  jr nz, .walk
  ld bc, $2908
  jp start_player_animation
.walk:
  ld bc, $2308
  jp start_player_animation

closing_walk_left:
  call move_scene_player_left_slowly
  cp $51
  ret nc
  jp next_scene_script_state

closing_walk_on:
  call move_scene_player_left_slowly
  ld a, (w_scene_section)
  cp 2
  jp nz, next_scene_script_state
  ld a, (w_scene_cue)
  and a
  ret nz
  ld a, $11
  ld (w_actor5_mover_state), a
  ld (w_actor4_mover_state), a
  jp next_scene_script_state

; On until x has wrapped round to $F0, out of the picture.
closing_walk_off:
  call move_scene_player_left_slowly
  cp $F0
  ret nz
  ld bc, $0000
  jp start_player_animation

; Section 2: actor 2 carries the player figure and actor 3 in from the right,
; down, up, down again and out to the left.
run_closing_carrier_script:
  ld hl, w_script_timer
  inc (hl)
  ld a, (w_script_state)
  rst $28
  dw closing_carrier_place, script_wait_cue_1, script_wait_78_frames, closing_carrier_board
  dw closing_carrier_glide_in, closing_carrier_descend, closing_carrier_rise, closing_carrier_glide_on
  dw closing_carrier_descend_again, closing_carrier_glide_off, scene_machine_rest

closing_carrier_place:
  ld hl, w_scene_actor_2
  ld (hl), $78
  inc hl
  ld (hl), $C0
  ld b, 3
  call send_xqv_command_b
  jp next_scene_script_state

closing_carrier_board:
  ld bc, $0108
  call set_scene_actor2_loops_2f
  ld bc, $0100
  call set_scene_actor3_stills
  ld hl, w_actor3_follow
  ld (hl), 1
  ld hl, w_player_rides_actor2
  ld (hl), 1
  ld bc, $3000
  jp start_player_animation

closing_carrier_glide_in:
  call move_scene_actor2_left_slowly
  cp $A0
  ret nz
  ld a, $18
  ld (w_actor2_motion_count), a
  jp next_scene_script_state

; One step of actor 2's motion table ending at TABLE_END on every 16th frame
; of the state, one pixel left with it; returns from the state unless the
; table has ended.
closing_carrier_table_step macro table_end
  ld a, (w_script_timer)
  and $0F
  ret nz
  ld hl, w_scene_actor_2
  ld de, table_end
  ld c, $FF
  call motion_step
  and a
  ret nz
  endm

; A table state's end: the next table's count, in scene 6 actor 2 in state
; STATE, then the next state.
closing_carrier_table_end macro state
  ld a, $30
  ld (w_actor2_motion_count), a
  ld a, (w_scene_select)
  cp 6
  jr nz, .next
  ld bc, (state << 8) | $08
  call set_scene_actor2_loops_2f
.next:
  jp next_scene_script_state
  endm

closing_carrier_descend:
  closing_carrier_table_step closing_carrier_descend_steps_end
  closing_carrier_table_end 2
; A slowing descent, 24 down.
closing_carrier_descend_steps:
  db 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 0
closing_carrier_descend_steps_end:

closing_carrier_rise:
  closing_carrier_table_step closing_carrier_rise_steps_end
  closing_carrier_table_end 1
; A slowing rise, 48 up.
closing_carrier_rise_steps:
  db -2, -2, -2, -2, -2, -2, -2, -2, -1, -1, -1, -1, -1, -1, -1, -1
  db -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1
  db -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0
closing_carrier_rise_steps_end:

closing_carrier_glide_on:
  call move_scene_actor2_left_slowly
  cp $40
  ret nz
  ld a, $30
  ld (w_actor2_motion_count), a
  jp next_scene_script_state

closing_carrier_descend_again:
  closing_carrier_table_step closing_carrier_last_steps_end
  jp next_scene_script_state
; A slowing descent, 48 down.
closing_carrier_last_steps:
  db 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1
  db 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
  db 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0
closing_carrier_last_steps_end:

; On until x has wrapped round to $F0, out of the picture.
closing_carrier_glide_off:
  call move_scene_actor2_left_slowly
  cp $F0
  ret nz
  jp next_scene_script_state

; Section 4: the movers run their programmes on the timeline's cues, then the
; player figure walks in with actor 3, strikes a pose and stands.
run_closing_last_script:
  ld hl, w_script_timer
  inc (hl)
  ld a, (w_script_state)
  rst $28
  dw closing_last_place_player, script_wait_cue_1, script_wait_f0_frames, script_wait_78_frames
  dw start_both_movers_1, script_wait_cue_4, script_wait_78_frames, start_both_movers_1
  dw script_wait_cue_9, script_wait_78_frames, start_both_movers_11, script_wait_cue_5
  dw closing_last_start_walk, closing_last_walk_right, closing_last_pose, closing_last_pose_end
  dw closing_last_stand, script_wait_cue_3, start_both_movers_14, scene_machine_rest

closing_last_place_player:
  ld a, $78
  ld (w_player_screen_y), a
  ld a, $E0
  ld (w_player_screen_x), a
  ld c, $18
  call send_xqv_command_c
  jp next_scene_script_state

closing_last_start_walk:
  ld bc, $0100
  call set_scene_actor3_stills
  ld hl, w_actor3_follow
  ld (hl), 2
  ld hl, w_player_sfx_mute
  ld (hl), 1
  ld bc, $2208
  jp start_player_animation

closing_last_walk_right:
  call move_scene_player_right_1
  cp $68
  ret nz
  ld bc, $2000
  jp start_player_animation

closing_last_pose:
  ld a, (w_script_timer)
  cp $78
  ret c
  ld bc, $2804
  jp start_player_animation

; The one-shot pose has chained to its follower when its timer reads 0.
closing_last_pose_end:
  ld a, (w_scene_player_anim_timer)
  and a
  ret nz
  jp next_scene_script_state

; In scene 6 the walker starts its pause and walk in from the left.
closing_last_stand:
  ld a, (w_script_timer)
  cp $20
  ret c
  ld a, (w_scene_select)
  cp 6
  jr nz, .stand
  ld a, 3
  ld (w_actor6_mover_state), a
.stand:
  ld bc, $0000
  jp start_player_animation
