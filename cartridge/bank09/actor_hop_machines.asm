; The hop machines of the first three scene actors. A scene step writes an
; odd hop byte; its machine, called each frame while the byte is not 0, sets
; the step count in the motion counter before the actor's record and moves
; the byte on (the start frame moves nothing), then steps the actor along a
; hop curve, one step a frame, with an X step of -1, 0 or +1, and ends the hop
; with the byte at 0 and the landing sound. The posed hops change the actor's
; state at take-off, at the top and on landing (the landing pose before the
; end). The step tables have no bound check: a caller may write an even hop
; byte after setting the counter itself.

SFX_HOP_LANDED equ $C3
HOP_STEPS_SMALL equ $18          ; the 8-pixel hop
HOP_STEPS_STILL_FIRST equ $1C    ; the same after four still steps
HOP_STEPS_HIGH equ $20           ; the 16-pixel hop
HOP_STEPS_DOUBLE equ $24         ; the 8-pixel hop and a 4-pixel one
HOP_STEPS_JUMP_DOWN equ $2D      ; up 16, down 64
HOP_STEPS_AT_TAKE_OFF equ $18    ; steps left when the still steps are over
HOP_STEPS_AT_TOP equ $0C         ; steps left at the top of the 8-pixel hop

; A hop of `steps` steps begins: the byte moves on to its moving step.
scene_hop_start macro steps, begin
  ld a, steps
  jr begin
  endm

; A pose (the actor's state with no sequence), then a hop of `steps` steps.
scene_hop_start_posed macro set_pose, pose, steps, begin
  ld bc, pose << 8
  call set_pose
  ld a, steps
  jr begin
  endm

; One step along the curve ending at `curve_end` with X step `dx`.
scene_hop_move macro curve_end, dx, move
  ld de, curve_end
  ld c, dx
  jr move
  endm

; One step along the 8-pixel hop without X steps; once it has landed, the pose
; `landing` and the end. Goes on with A = the steps left while in the air.
scene_hop_step_posed macro record, set_pose, landing, end
  ld de, hop_curve_small_end
  ld c, 0
  ld hl, record
  call motion_step
  jr nz, .in_the_air
  ld bc, landing << 8
  call set_pose
  jp end
.in_the_air:
  endm

; The pose `pose` at the top of the hop.
scene_hop_pose_at_top macro set_pose, pose
  cp HOP_STEPS_AT_TOP
  ret nz
  ld bc, pose << 8
  jp set_pose
  endm

; The moving step and the end of a machine: the counter `steps` before
; `record`, the hop byte `hop`.
scene_hop_tails macro record, hop, begin, move, end
begin:
  ld (record - 1), a
  ld hl, hop
  inc (hl)
  ret
move:
  ld hl, record
  call motion_step
  ret nz
end:
  xor a
  ld (hop), a
  ldh (h_sfx_request), a
  ld a, SFX_HOP_LANDED
  ldh (h_sfx_request + 1), a
  ret
  endm

  org $4B48
run_actor1_hop:
  ld a, (w_actor_hop_1)
  dec a
  rst $28
  dw actor1_start_small_hop, actor1_hop_in_place
  dw actor1_start_small_hop, actor1_hop_left
  dw actor1_start_small_hop, actor1_hop_right
  dw actor1_start_posed_hop_9, actor1_posed_hop_to_1
  dw actor1_start_posed_hop_8, actor1_posed_hop_to_5
  dw actor1_start_posed_hop_8, actor1_posed_hop_to_5
  dw actor1_start_high_hop, actor1_high_hop_in_place
  dw actor1_start_high_hop, actor1_high_hop_left
  dw actor1_start_jump_down, actor1_jump_down_right

actor1_start_small_hop:
  scene_hop_start HOP_STEPS_SMALL, actor1_hop_begin
actor1_start_high_hop:
  scene_hop_start HOP_STEPS_HIGH, actor1_hop_begin
actor1_start_jump_down:
  scene_hop_start HOP_STEPS_JUMP_DOWN, actor1_hop_begin
actor1_start_posed_hop_9:
  scene_hop_start_posed set_scene_actor1_state_d, 9, HOP_STEPS_SMALL, actor1_hop_begin
actor1_start_posed_hop_8:
  scene_hop_start_posed set_scene_actor1_state_d, 8, HOP_STEPS_SMALL, actor1_hop_begin
  scene_hop_tails w_scene_actor1, w_actor_hop_1, actor1_hop_begin, actor1_hop_move, actor1_hop_end
actor1_hop_in_place:
  scene_hop_move hop_curve_small_end, 0, actor1_hop_move
actor1_hop_left:
  scene_hop_move hop_curve_small_end, -1, actor1_hop_move
actor1_hop_right:
  scene_hop_move hop_curve_small_end, 1, actor1_hop_move
actor1_high_hop_in_place:
  scene_hop_move hop_curve_high_end, 0, actor1_hop_move
actor1_high_hop_left:
  scene_hop_move hop_curve_high_end, -1, actor1_hop_move
actor1_jump_down_right:
  scene_hop_move hop_curve_jump_down_end, 1, actor1_hop_move
actor1_posed_hop_to_1:
  scene_hop_step_posed w_scene_actor1, set_scene_actor1_state_d, 1, actor1_hop_end
  scene_hop_pose_at_top set_scene_actor1_state_d, 8
actor1_posed_hop_to_5:
  scene_hop_step_posed w_scene_actor1, set_scene_actor1_state_d, 5, actor1_hop_end
  scene_hop_pose_at_top set_scene_actor1_state_d, 9

  org $4C2C
run_actor2_hop:
  ld a, (w_actor_hop_2)
  dec a
  rst $28
  dw actor2_start_small_hop, actor2_hop_in_place
  dw actor2_start_small_hop, actor2_hop_left
  dw actor2_start_small_hop, actor2_hop_right
  dw actor2_start_late_hop, actor2_late_posed_hop_to_1
  dw actor2_start_late_hop, actor2_late_posed_hop_to_5
  dw actor2_start_posed_hop_8, actor2_posed_hop_to_5
  dw actor2_start_high_hop, actor2_high_hop_in_place
  dw actor2_start_high_hop, actor2_high_hop_left
  dw actor2_start_jump_down, actor2_jump_down_right

actor2_start_small_hop:
  scene_hop_start HOP_STEPS_SMALL, actor2_hop_begin
actor2_start_late_hop:
  scene_hop_start HOP_STEPS_STILL_FIRST, actor2_hop_begin
actor2_start_high_hop:
  scene_hop_start HOP_STEPS_HIGH, actor2_hop_begin
actor2_start_jump_down:
  scene_hop_start HOP_STEPS_JUMP_DOWN, actor2_hop_begin
actor2_start_posed_hop_8:
  scene_hop_start_posed set_scene_actor2_state_d, 8, HOP_STEPS_SMALL, actor2_hop_begin
  scene_hop_tails w_scene_actor2, w_actor_hop_2, actor2_hop_begin, actor2_hop_move, actor2_hop_end
actor2_hop_in_place:
  scene_hop_move hop_curve_small_end, 0, actor2_hop_move
actor2_hop_left:
  scene_hop_move hop_curve_small_end, -1, actor2_hop_move
actor2_hop_right:
  scene_hop_move hop_curve_small_end, 1, actor2_hop_move
actor2_high_hop_in_place:
  scene_hop_move hop_curve_high_end, 0, actor2_hop_move
actor2_high_hop_left:
  scene_hop_move hop_curve_high_end, -1, actor2_hop_move
actor2_jump_down_right:
  scene_hop_move hop_curve_jump_down_end, 1, actor2_hop_move
; The posed hops after four still steps take their first pose at take-off.
actor2_late_posed_hop_to_1:
  scene_hop_step_posed w_scene_actor2, set_scene_actor2_state_d, 1, actor2_hop_end
  cp HOP_STEPS_AT_TAKE_OFF
  ld b, 9
  jr z, actor2_take_off
  scene_hop_pose_at_top set_scene_actor2_state_d, 8
actor2_late_posed_hop_to_5:
  scene_hop_step_posed w_scene_actor2, set_scene_actor2_state_d, 5, actor2_hop_end
  cp HOP_STEPS_AT_TAKE_OFF
  ld b, 8
  jr z, actor2_take_off
  scene_hop_pose_at_top set_scene_actor2_state_d, 9
actor2_posed_hop_to_5:
  scene_hop_step_posed w_scene_actor2, set_scene_actor2_state_d, 5, actor2_hop_end
  scene_hop_pose_at_top set_scene_actor2_state_d, 9
; The pose in B at take-off.
actor2_take_off:
  ld c, 0
  jp set_scene_actor2_state_d

  org $4D3D
run_actor3_hop:
  ld a, (w_actor_hop_3)
  dec a
  rst $28
  dw actor3_start_small_hop, actor3_hop_in_place
  dw actor3_start_small_hop, actor3_hop_left
  dw actor3_start_double_hop, actor3_double_hop_left
  dw actor3_start_posed_hop_9, actor3_posed_hop_to_1
  dw actor3_start_posed_hop_8, actor3_posed_hop_to_5
  dw actor3_start_high_hop, actor3_high_hop_in_place
  dw actor3_start_high_hop, actor3_high_hop_left
  dw actor3_start_jump_down, actor3_jump_down_right
  dw actor3_start_small_hop, actor3_hop_right

actor3_start_small_hop:
  scene_hop_start HOP_STEPS_SMALL, actor3_hop_begin
actor3_start_double_hop:
  scene_hop_start HOP_STEPS_DOUBLE, actor3_hop_begin
actor3_start_high_hop:
  scene_hop_start HOP_STEPS_HIGH, actor3_hop_begin
actor3_start_jump_down:
  scene_hop_start HOP_STEPS_JUMP_DOWN, actor3_hop_begin
actor3_start_posed_hop_9:
  scene_hop_start_posed set_scene_actor3_state_d, 9, HOP_STEPS_SMALL, actor3_hop_begin
actor3_start_posed_hop_8:
  scene_hop_start_posed set_scene_actor3_state_d, 8, HOP_STEPS_SMALL, actor3_hop_begin
  scene_hop_tails w_scene_actor3, w_actor_hop_3, actor3_hop_begin, actor3_hop_move, actor3_hop_end
actor3_hop_in_place:
  scene_hop_move hop_curve_small_end, 0, actor3_hop_move
actor3_hop_left:
  scene_hop_move hop_curve_small_end, -1, actor3_hop_move
actor3_hop_right:
  scene_hop_move hop_curve_small_end, 1, actor3_hop_move
actor3_double_hop_left:
  scene_hop_move hop_curve_double_end, -1, actor3_hop_move
actor3_high_hop_in_place:
  scene_hop_move hop_curve_high_end, 0, actor3_hop_move
actor3_high_hop_left:
  scene_hop_move hop_curve_high_end, -1, actor3_hop_move
actor3_jump_down_right:
  scene_hop_move hop_curve_jump_down_end, 1, actor3_hop_move
actor3_posed_hop_to_1:
  scene_hop_step_posed w_scene_actor3, set_scene_actor3_state_d, 1, actor3_hop_end
  scene_hop_pose_at_top set_scene_actor3_state_d, 8
actor3_posed_hop_to_5:
  scene_hop_step_posed w_scene_actor3, set_scene_actor3_state_d, 5, actor3_hop_end
  scene_hop_pose_at_top set_scene_actor3_state_d, 9
