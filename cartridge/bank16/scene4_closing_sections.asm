; Scene 4's own closing sections, one scene step each. Sections 1 to 3 share
; one script in which a figure (actor 3) bobs while it drifts to the left, in
; section 1 with a partner (actor 6) bobbing the other way under it; section
; 4 walks three figures in, one of them jumping back. No player figure.

; The bobbing pair: every 8th frame the next offset of the cycle, added to
; actor 3's y and taken from actor 6's; actor 6 keeps actor 3's x.
  org $5E95
scene4_bob_pair:
  ldh a, (h_frame_tick)
  and 7
  jp nz, .draw
  ld hl, w_actor3_motion_count
  ld a, (hl)
  inc (hl)
  and $0F
  ld e, a
  ld d, 0
  ld hl, scene4_bob_offsets
  add hl, de
  ld a, (hl)
  ld b, a
  ld hl, w_scene_actor_3
  add (hl)
  ld (hl), a
  ld hl, w_scene_actor_6
  ld a, (hl)
  sub b
  ld (hl), a
.draw:
  call scene_actor3_scene4
  ld a, (w_scene_actor_3 + 1)
  ld (w_scene_actor_6 + 1), a
  jp scene_actor6_scene4
; One bob of 128 frames: up 4, back down, down 4 and back up again.
scene4_bob_offsets:
  db -1, -1, -1, -1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, -1, -1

scene4_closing_section_1:
  call closing_section_1_frame
  call scroll_drift_half
.script:
  call run_scene4_bob_script
  call scene4_bob_pair
  jp closing_section_movers

scene4_closing_section_2:
  call closing_section_2_frame
  call raster_machine_band_at_4d
  jr scene4_closing_section_1.script

scene4_closing_section_3:
  call closing_section_3_frame
  call raster_machine_band_at_48
  jr scene4_closing_section_1.script

scene4_closing_section_4:
  call closing_section_4_frame
  call raster_machine_scroll_to_0
  call run_scene4_walkers_script
  call scene_actor0_walker_2f
  call scene_actor1_walker_2f
  call scene_actor2_walker_2f
  jp closing_section_movers

; Sections 1 to 3, told apart by w_scene_section: the figure drifts in from
; the right, then out to the left; in sections 2 and 3 it waits for cue 0 to
; start the movers on $11, in section 3 they start on 1 before that.
run_scene4_bob_script:
  scene_script_head
  dw scene4_bob_place, script_wait_cue_2, scene4_bob_show, scene4_bob_drift_in
  dw script_wait_78_frames, scene4_bob_early_movers, script_wait_cue_3, scene4_bob_drift_on
  dw scene4_bob_drift_off, scene_machine_rest

scene4_bob_place:
  ld hl, w_scene_actor_3
  ld (hl), $56
  inc hl
  ld (hl), $C0
  ld a, $68
  ld (w_scene_actor_6), a
  ld a, (w_scene_section)
  cp 2
  jr nz, .command_3
  ld c, $17
  call send_xqv_command_c
  jr .placed
.command_3:
  ld b, 3
  call send_xqv_command_b
.placed:
  ld a, (w_scene_section)
  cp 1
  jr nz, .next
  ld a, $7E
  ld (w_scene_actor_3), a
.next:
  jp next_scene_script_state

; The partner shows only in section 1.
scene4_bob_show:
  ld bc, $0100
  call set_scene_actor3_scene4
  ld a, (w_scene_section)
  and a
  jr nz, .next
  ld bc, $0100
  call set_scene_actor6_scene4
.next:
  jp next_scene_script_state

scene4_bob_drift_in:
  call move_scene_actor3_left_slowly
  cp $59
  ret nc
  jp next_scene_script_state

scene4_bob_early_movers:
  ld a, (w_scene_section)
  cp 2
  jr nz, .next
  ld a, 1
  ld (w_actor4_mover_state), a
  ld (w_actor5_mover_state), a
.next:
  jp next_scene_script_state

scene4_bob_drift_on:
  call move_scene_actor3_left_slowly
  ld a, (w_scene_section)
  and a
  jp z, next_scene_script_state
  ld a, (w_scene_cue)
  and a
  ret nz
  ld a, $11
  ld (w_actor4_mover_state), a
  ld (w_actor5_mover_state), a
  jp next_scene_script_state

; On until x has wrapped round to $F0, out of the picture.
scene4_bob_drift_off:
  call move_scene_actor3_left_slowly
  cp $F0
  ret nz
  jp next_scene_script_state

; Section 4: two figures walk in from the left, stop, walk on and leave; the
; movers run on the cues; a third figure walks in, jumps back and leaves.
run_scene4_walkers_script:
  scene_script_head
  dw scene4_walkers_place, script_wait_cue_1, script_wait_f0_frames, script_wait_78_frames
  dw start_mover_a_11, script_wait_cue_4, script_wait_f0_frames, script_wait_78_frames
  dw start_both_movers_1, script_wait_f0_frames, script_wait_78_frames, scene4_pair_start_walk
  dw scene4_pair_walk_to_stop, script_wait_78_frames, scene4_pair_start_walk, scene4_pair_walk_out
  dw script_wait_78_frames, start_both_movers_11, script_wait_cue_3, scene4_jumper_start_walk
  dw scene4_jumper_walk_to_jump, scene4_jumper_jump, scene4_jumper_land, script_wait_78_frames
  dw scene4_jumper_start_walk, scene4_jumper_walk_out, scene_machine_rest

; Actor Y/X at ACTOR.
scene4_place_actor macro actor, y, x
  ld hl, actor
  ld (hl), y
  inc hl
  ld (hl), x
  endm

scene4_walkers_place:
  scene4_place_actor w_scene_actor_0, $88, $F0
  scene4_place_actor w_scene_actor_2, $88, $F0
  scene4_place_actor w_scene_actor_1, $88, $D8
  ld c, $18
  call send_xqv_command_c
  jp next_scene_script_state

scene4_pair_start_walk:
  ld bc, $0508
  call set_scene_actor0_walker_2f
  ld bc, $0508
  call set_scene_actor1_walker_2f
  jp next_scene_script_state

; Both walk right every 2nd frame; once actor 1 reaches X, both take STATE.
scene4_pair_walk_until macro x, state
  call move_scene_actor0_right_slowly
  call move_scene_actor1_right_slowly
  cp x
  ret nz
  ld bc, state << 8
  call set_scene_actor0_walker_2f
  ld bc, state << 8
  call set_scene_actor1_walker_2f
  jp next_scene_script_state
  endm

scene4_pair_walk_to_stop:
  scene4_pair_walk_until $48, 4
scene4_pair_walk_out:
  scene4_pair_walk_until $C0, 0

scene4_jumper_start_walk:
  ld bc, $0708
  call set_scene_actor2_walker_2f
  jp next_scene_script_state

scene4_jumper_walk_to_jump:
  call move_scene_actor2_right
  cp $A8
  ret nz
  ld a, scene4_jump_steps_end - scene4_jump_steps
  ld (w_actor2_motion_count), a
  ld bc, $0600
  call set_scene_actor2_walker_2f
  jp next_scene_script_state

; One step of the jump a frame, one pixel left with each.
scene4_jumper_jump:
  ld hl, w_scene_actor_2
  ld de, scene4_jump_steps_end
  ld c, $FF
  call motion_step
  and a
  ret nz
  jp next_scene_script_state

scene4_jumper_land:
  ld a, (w_script_timer)
  cp $10
  ret c
  ld bc, $0400
  call set_scene_actor2_walker_2f
  jp next_scene_script_state

scene4_jumper_walk_out:
  call move_scene_actor2_right
  cp $C0
  ret nz
  ld bc, $0000
  call set_scene_actor2_walker_2f
  jp next_scene_script_state
; The jump back: 22 up, fast then slowing, a still moment and 22 down again.
scene4_jump_steps:
  db -3, -3, -3, -3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0
  db 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2
scene4_jump_steps_end:
