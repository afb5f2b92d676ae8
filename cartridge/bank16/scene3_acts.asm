; Scene 3's three acts: a figure drops in, the player figure walks up to it
; and it leaps off in an arc, then three figures drop in and leap away as
; the player figure walks back past them (act 1); two figures flash up and
; vanish while two others drift up out of view (act 2); three figures drop
; in and the player figure plays three animations (act 3). Scene 4 runs most
; of act 1's script states again, scene 5 the last animation of act 3.

; Effect EFFECT requested (8 bytes).
scene3_sound macro effect
  ld hl, h_sfx_request
  ld (hl), 0
  inc hl
  ld (hl), effect
  endm

; The motion machine ROUTINE run while its state byte STATE_BYTE is not 0
; (7 bytes).
scene3_run_machine macro state_byte, routine
  ld a, (state_byte)
  and a
  call nz, routine
  endm

; A state that starts the player figure's animation ANIM from POSITION and
; moves on in the same frame (6 bytes).
scene3_player_animation macro anim, position
  ld bc, anim * $100 + position
  jp start_player_animation
  endm

; A state that waits until the player figure's one-shot animation has passed
; to its follow-up (8 bytes).
scene3_wait_player_animation macro
  ld a, (w_scene_player_anim_timer)
  and a
  ret nz
  jp next_scene_script_state
  endm

; A figure in state 1 from position 0 through SETTER, then its motion machine
; STATE_BYTE started with PROGRAMME and the next state (14 bytes).
scene3_drop_figure macro setter, state_byte, programme
  ld bc, $0100
  call setter
  ld a, programme
  ld (state_byte), a
  jp next_scene_script_state
  endm

; The same with the figure's step counter COUNTER cleared first (18 bytes).
scene3_drop_counted_figure macro setter, counter, state_byte, programme
  ld bc, $0100
  call setter
  xor a
  ld (counter), a
  ld a, programme
  ld (state_byte), a
  jp next_scene_script_state
  endm

; The player figure two left; the rest of the state once x is below STOP,
; where machine STATE_BYTE starts its leap to the left (11 bytes).
scene3_walk_past macro stop, state_byte
  call move_scene_player_left_2
  cp stop
  ret nc
  ld a, 4
  ld (state_byte), a
  endm

; Step 5: the opening split with the player figure drawn.
  org $578D
scene3_act_1_opening:
  call split_opening
  call run_scene_player
  jp end_sprite_frame

; Step 6: the script, the machines of actors 0-2, the player figure, the
; four figures, then the end with a change of screen.
scene3_act_1:
  call scene3_act_1_script
  scene3_run_machine w_actor0_mover_state, run_actor0_motion
  scene3_run_machine w_actor1_mover_state, run_actor1_motion
  scene3_run_machine w_actor2_mover_state, run_actor2_motion
  call run_scene_player
  call scene_actor0_walker_2f
  call scene_actor1_walker_2f
  call scene_actor2_walker_2f
  call scene_actor6_pose
  jp end_section_with_screen

; Step 12: no player figure; actor 0 and its trail only while it is shown.
scene3_act_2:
  call scene3_act_2_script
  call scene_actor4_once
  call scene_actor3_once
  call scene_actor6_walker
  ld a, (w_scene_actor_0 + SCENE_REC_STATE)
  and a
  call nz, draw_actor0_with_trail
  jp end_section_with_screen

; Step 17: the fade in with the player figure drawn.
scene3_fade_in_with_figure:
  call fade_in_from_black
  call run_scene_player
  jp end_sprite_frame

; Step 18: the script, the machines of actors 3-5, the player figure, the
; three figures, then the end without a change of screen (the sound runs on
; into the closing split).
scene3_act_3:
  call scene3_act_3_script
  scene3_run_machine w_actor3_mover_state, run_actor3_motion
  scene3_run_machine w_actor4_mover_state, run_actor4_motion
  scene3_run_machine w_actor5_mover_state, run_actor5_motion
  call run_scene_player
  call scene_actor5_still_2f
  call scene_actor4_still_2f
  call scene_actor3_still_2f
  jp end_section_without_screen

scene3_act_3_script:
  scene_script_head
  dw scene_script_wait_40, scene3_drop_actor3, scene3_wait_20, scene3_drop_actor4
  dw scene3_wait_20, scene3_drop_actor5, scene3_wait_actor5_machine, scene_script_wait_20
  dw scene3_player_anim_12, scene3_wait_player_anim_act_3, scene_script_wait_40, scene3_player_anim_0b_act_3
  dw scene3_wait_player_anim_act_3, scene3_player_anim_32, scene3_wait_player_anim_act_3, scene_script_wait_40
  dw end_scene_script

scene3_drop_actor3:
  scene3_drop_figure set_scene_actor3_still_2f, w_actor3_mover_state, 1
scene3_wait_20:
  scene_script_wait_until $20
scene3_drop_actor4:
  scene3_drop_figure set_scene_actor4_still_2f, w_actor4_mover_state, 1
scene3_drop_actor5:
  scene3_drop_figure set_scene_actor5_still_2f, w_actor5_mover_state, 1

scene3_wait_actor5_machine:
  ld a, (w_actor5_mover_state)
  and a
  ret nz
  jp next_scene_script_state

scene3_player_anim_12:
  scene3_player_animation $12, 4
scene3_wait_player_anim_act_3:
  scene3_wait_player_animation
scene3_player_anim_0b_act_3:
  scene3_player_animation $0B, 4
scene3_player_anim_32:
  scene3_player_animation $32, $20

scene3_act_2_script:
  scene_script_head
  dw scene_script_wait_40, scene3_flash_actor4, scene3_show_drifter, scene3_drift_then_flash_actor3
  dw scene3_show_trailed_actor, scene3_drift_both_out, scene_script_wait_40, end_scene_script

; Actor 4's one-shot from position $0C with effect $07.
scene3_flash_actor4:
  ld bc, $010C
  call set_scene_actor4_once
scene3_flash_sound:
  scene3_sound $07
  jp next_scene_script_state

scene3_show_drifter:
  ld bc, $0108
  call set_scene_actor6_walker
  jp next_scene_script_state

; Actor 6 drifts; at frame $20 actor 3's one-shot with effect $07.
scene3_drift_then_flash_actor3:
  ld hl, w_scene_actor_6
  call move_scene_up_right_slowly
  ld a, (w_script_timer)
  cp $20
  ret c
  ld bc, $010C
  call set_scene_actor3_once
  jr scene3_flash_sound

scene3_show_trailed_actor:
  ld hl, w_scene_actor_6
  call move_scene_up_right_slowly
  ld bc, $0108
  call set_scene_actor0_walker
  jp next_scene_script_state

; Actor 6 up and right, actor 0 up and left; both hidden once actor 0's y
; is below $A0.
scene3_drift_both_out:
  ld hl, w_scene_actor_6
  call move_scene_up_right_slowly
  ld hl, w_scene_actor_0
  call move_scene_up_left_slowly
  cp $A0
  ret nc
  ld bc, 0
  call set_scene_actor6_walker
  ld bc, 0
  call set_scene_actor0_walker
  jp next_scene_script_state
  ds 1, 0                     ; unused

scene3_act_1_script:
  scene_script_head
  dw scene_script_wait_40, scene3_drop_actor6, scene3_actor6_falls, scene3_wait_3c
  dw scene3_player_anim_0e, scene3_wait_player_anim, scene3_player_anim_19, scene3_walk_to_actor6
  dw scene3_actor6_leaps, scene3_wait_14, scene3_player_anim_0b, scene3_wait_player_anim
  dw scene3_wait_3c_again, scene3_drop_actor0, scene3_wait_18, scene3_drop_actor1
  dw scene3_wait_18, scene3_drop_actor2, scene3_wait_3c, scene3_player_anim_0c
  dw scene3_wait_player_anim, scene3_player_anim_1a, scene3_walk_past_actor0, scene3_walk_past_actor1
  dw scene3_walk_past_actor2, scene3_walk_left_to_stand, scene3_hide_after_leaps, scene_script_wait_40
  dw end_scene_script

; Actor 6 shown from position 0 with its fall counter cleared.
scene3_drop_actor6:
  xor a
  ld (w_actor6_motion_count), a
scene3_show_actor6:
  ld bc, $0100
  call set_scene_actor6_pose
  jp next_scene_script_state

; Actor 6 falls; on the first frame its y reads $44 or more it stands at
; $40, four lines higher than the test, and lands with effect $C3.
scene3_actor6_falls:
  ld hl, w_scene_actor_6
  call scene_fall
  cp $44
  ret c
  ld (hl), $40
  ld bc, $0208
  call set_scene_actor6_pose
  scene3_sound $C3
  jp next_scene_script_state
  ds 1, 0                     ; unused

scene3_wait_3c:
  scene_script_wait_until $3C
scene3_player_anim_0e:
  scene3_player_animation $0E, 4
scene3_wait_player_anim:
  scene3_wait_player_animation
scene3_player_anim_19:
  scene3_player_animation $19, 8

; The player figure walks right to x $70 and stands; actor 6 set at the
; arc's start (y $4C in scene 4) with effect $18 and shown again.
scene3_walk_to_actor6:
  call move_scene_player_right_2
  cp $70
  ret c
  ld bc, $0100
  call set_up_scene_player
  ld a, (w_scene_select)
  cp 4
  ld a, $44
  jr nz, .y
  ld a, $4C
.y:
  ld (w_scene_actor_6), a
  ld a, SCENE3_ARC_FRAMES
  ld (w_actor6_motion_count), a
  scene3_sound $18
  jr scene3_show_actor6
  ds 1, 0                     ; unused

; One frame of actor 6's arc, two right a frame; hidden when it ends.
scene3_actor6_leaps:
  ld hl, w_scene_actor_6
  ld de, scene3_arc_end
  ld c, 2
  call motion_step
  and a
  ret nz
  ld bc, 0
  call set_scene_actor6_pose
  jp next_scene_script_state

; The arc's change of y a frame, read from its first byte to its last:
; rising, then falling back to the start.
scene3_arc:
  db -5, -4, -4, -3, -3, -3, -2, -2, -2, -2, -1, -1, -1, -1, -1, -1
  db 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5
scene3_arc_end:
SCENE3_ARC_FRAMES equ scene3_arc_end - scene3_arc

scene3_wait_14:
  scene_script_wait_until $14
scene3_player_anim_0b:
  scene3_player_animation $0B, 4
scene3_wait_3c_again:
  scene_script_wait_until $3C

scene3_drop_actor0:
  scene3_drop_counted_figure set_scene_actor0_walker_2f, w_actor0_motion_count, w_actor0_mover_state, 3
scene3_wait_18:
  scene_script_wait_until $18
scene3_drop_actor1:
  scene3_drop_counted_figure set_scene_actor1_walker_2f, w_actor1_motion_count, w_actor1_mover_state, 3
scene3_drop_actor2:
  scene3_drop_counted_figure set_scene_actor2_walker_2f, w_actor2_motion_count, w_actor2_mover_state, 3

scene3_player_anim_0c:
  scene3_player_animation $0C, 4
scene3_player_anim_1a:
  scene3_player_animation $1A, 8

; The walk back: as the player figure passes each figure, that figure
; leaps away with effect $18; the step sounds are muted from the first.
scene3_walk_past_actor0:
  scene3_walk_past $60, w_actor0_mover_state
  ld a, 1
  ld (w_player_sfx_mute), a
scene3_leap_sound:
  scene3_sound $18
  jp next_scene_script_state
scene3_walk_past_actor1:
  scene3_walk_past $48, w_actor1_mover_state
  jr scene3_leap_sound
scene3_walk_past_actor2:
  scene3_walk_past $30, w_actor2_mover_state
  jr scene3_leap_sound

; On to below x $21, where the step sounds come back and it stands.
scene3_walk_left_to_stand:
  call move_scene_player_left_2
  cp $21
  ret nc
  xor a
  ld (w_player_sfx_mute), a
  scene3_player_animation 2, 0

; Once the last leap is over, the three figures hidden.
scene3_hide_after_leaps:
  ld a, (w_actor2_mover_state)
  and a
  ret nz
  ld bc, 0
  call set_scene_actor0_walker_2f
  ld bc, 0
  call set_scene_actor1_walker_2f
  ld bc, 0
  call set_scene_actor2_walker_2f
  jp next_scene_script_state
