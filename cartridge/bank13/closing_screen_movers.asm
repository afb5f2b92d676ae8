; The closing screen's two scripted movers, run once a frame through the
; far-call snippet at D300: mover A walks scene actor 4 and mover B scene
; actor 5 along fixed sequences of sub-states. Each mover counts the frames of
; its sub-state (1 in the sub-state's first frame) and dispatches on its state
; byte; state 0 is idle. A scene script starts a mover by writing a start state
; (1, $11 or $14) and waits for the byte to come back to 0. A start state
; written while a mover runs restarts it there.
;
; Records: y, x, frame, attribute XOR, frame timer, sequence position, state.
; The actor routines of bank 16 animate and draw a record by its state, which
; the movers set with a pose (actor state B, sequence position C).

; The next sub-state of a mover: its counter in front of the record and its
; frame counter restart (12 bytes).
closing_mover_next macro motion_count, timer, state
  xor a
  ld (motion_count), a
  ld (timer), a
  ld hl, state
  inc (hl)
  ret
  endm

; A start placing at X, on line Y in sections 0 and 2 and on LOWER_Y in the
; odd sections (19 bytes).
closing_mover_place macro record, x, y, lower_y
  ld a, x
  ld (record + 1), a
  ld a, (w_scene_section)
  bit 0, a
  ld a, y
  jr z, @ + 4                          ; past the lower line
  ld a, lower_y
  ld (record), a
  endm

; Pose (STATE, SEQUENCE), then the next sub-state (9 bytes).
closing_mover_pose_then_next macro pose, state, sequence, next
  ld bc, state << 8 | sequence
  call pose
  jp next
  endm

; Returns until the frame counter reaches FRAMES, then the next sub-state
; (9 bytes).
closing_mover_wait macro timer, frames, next
  ld a, (timer)
  cp frames
  ret nz
  jp next
  endm

; One frame of a path: x moves by DX, the path moves y, and the routine
; returns unless that was the path's last frame (17 bytes).
closing_mover_path_frame macro record, dx, path, path_step
  ld a, (record + 1)
  add dx & $FF
  ld (record + 1), a
  ld hl, path
  call path_step
  cp $80
  ret nz
  endm

; The path's frame: the delta that the frame counter picks (the first in the
; sub-state's first frame) moves y; returns the byte after it, $80 on the last
; frame (17 bytes).
closing_mover_path_step macro timer, record
  ld a, (timer)
  dec a
  ld e, a
  ld d, 0
  add hl, de
  ld a, (hl+)
  ld e, (hl)
  ld hl, record
  add (hl)
  ld (hl), a
  ld a, e
  ret
  endm

; Pose (STATE, SEQUENCE) and the mover idle again (11 bytes).
closing_mover_stop_posed macro pose, state, sequence, mover_state
  ld bc, state << 8 | sequence
  call pose
  xor a
  ld (mover_state), a
  ret
  endm

; The walking bob of a path: up 1 in the first and third of every four frames
; and back down 2 in the fourth.
closing_mover_bob macro
  db -1, 0, -1, 2
  endm
closing_mover_bobs_4 macro
  closing_mover_bob
  closing_mover_bob
  closing_mover_bob
  closing_mover_bob
  endm

  org $6A8E
closing_mover_idle:
  ret

run_closing_screen_movers:
  call run_closing_mover_a
  call run_closing_mover_b
  ret

run_closing_mover_a:
  ld hl, w_mover_a_timer
  inc (hl)
  ld a, (w_actor4_mover_state)
  rst $28
  dw closing_mover_idle                 ; start 1: in from the right, and back
  dw mover_a_enter_right, mover_a_pose_6, mover_a_walk_right_in
  dw mover_a_pose_1, mover_a_wait_120, mover_a_pose_5, mover_a_walk_left
  dw mover_a_pose_2, mover_a_wait_180, mover_a_pose_6, mover_a_walk_right_out
  dw closing_mover_idle, closing_mover_idle, closing_mover_idle
  dw closing_mover_idle, closing_mover_idle
  dw mover_a_enter_crossing, mover_a_cross_left    ; start $11: one crossing
  dw closing_mover_idle
  dw mover_a_enter_left, mover_a_arrive_right      ; start $14: in from the left

mover_a_enter_right:
  closing_mover_place w_scene_actor_4, $F0, $30, $68
  jr mover_a_next

  org $6AE0
mover_a_next:
  closing_mover_next w_actor4_motion_count, w_mover_a_timer, w_actor4_mover_state

mover_a_pose_6:
  closing_mover_pose_then_next pose_closing_mover_a, 6, 6, mover_a_next

mover_a_walk_right_in:
  closing_mover_path_frame w_scene_actor_4, 2, mover_a_walk_in_path, mover_a_path_step
  jp mover_a_next
mover_a_walk_in_path:
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  db $80

mover_a_pose_1:
  closing_mover_pose_then_next pose_closing_mover_a, 1, 6, mover_a_next

mover_a_wait_120:
  closing_mover_wait w_mover_a_timer, $78, mover_a_next

mover_a_pose_5:
  closing_mover_pose_then_next pose_closing_mover_a, 5, 6, mover_a_next

mover_a_walk_left:
  closing_mover_path_frame w_scene_actor_4, -2, mover_a_walk_left_path, mover_a_path_step
  jp mover_a_next
mover_a_walk_left_path:
  closing_mover_bobs_4
  closing_mover_bob
  closing_mover_bob
  db $80

mover_a_pose_2:
  closing_mover_pose_then_next pose_closing_mover_a, 2, 6, mover_a_next

mover_a_wait_180:
  closing_mover_wait w_mover_a_timer, $B4, mover_a_next

mover_a_walk_right_out:
  closing_mover_path_frame w_scene_actor_4, 2, mover_a_walk_out_path, mover_a_path_step
mover_a_stop_hidden:
  closing_mover_stop_posed pose_closing_mover_a, 0, 0, w_actor4_mover_state
mover_a_walk_out_path:
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  db $80

mover_a_enter_crossing:
  closing_mover_place w_scene_actor_4, $B0, $30, $68
  jp mover_a_pose_5

  org $6C1F
mover_a_cross_left:
  closing_mover_path_frame w_scene_actor_4, -2, mover_a_crossing_path, mover_a_path_step
  jr mover_a_stop_hidden
mover_a_crossing_path:
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  db $80

mover_a_enter_left:
  ld a, $60
  ld (w_scene_actor_4), a
  xor a
  ld (w_scene_actor_4 + 1), a
  jp mover_a_pose_2

mover_a_arrive_right:
  closing_mover_path_frame w_scene_actor_4, 1, mover_a_arrival_path, mover_a_path_step
  closing_mover_stop_posed pose_closing_mover_a, 4, $0C, w_actor4_mover_state
mover_a_arrival_path:
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  db $80

mover_a_path_step:
  closing_mover_path_step w_mover_a_timer, w_scene_actor_4

run_closing_mover_b:
  ld hl, w_mover_b_timer
  inc (hl)
  ld a, (w_actor5_mover_state)
  rst $28
  dw closing_mover_idle                 ; start 1: in from the right, there and back
  dw mover_b_enter_right, mover_b_wait_30, mover_b_pose_5, mover_b_walk_left_in
  dw mover_b_pose_2, mover_b_wait_120, mover_b_pose_6, mover_b_walk_right
  dw mover_b_pose_1, mover_b_wait_120, mover_b_pose_5, mover_b_walk_left
  dw mover_b_pose_2, mover_b_wait_60, mover_b_pose_6, mover_b_walk_right_out
  dw mover_b_enter_crossing, mover_b_wait_to_cross, mover_b_cross_left  ; start $11
  dw mover_b_enter_left, mover_b_wait_to_arrive, mover_b_arrive_right  ; start $14

mover_b_enter_right:
  closing_mover_place w_scene_actor_5, $B0, $25, $5D
  jr mover_b_next

  org $6D49
mover_b_next:
  closing_mover_next w_actor5_motion_count, w_mover_b_timer, w_actor5_mover_state

mover_b_wait_30:
  ld a, (w_mover_b_timer)
  cp $1E
  ret nz
  jr mover_b_next

mover_b_pose_5:
  closing_mover_pose_then_next pose_closing_mover_b, 5, 6, mover_b_next

mover_b_walk_left_in:
  closing_mover_path_frame w_scene_actor_5, -2, mover_b_walk_in_path, mover_b_path_step
  jp mover_b_next
mover_b_walk_in_path:
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  db $80

mover_b_pose_2:
  closing_mover_pose_then_next pose_closing_mover_b, 2, 6, mover_b_next

mover_b_wait_120:
  closing_mover_wait w_mover_b_timer, $78, mover_b_next

mover_b_pose_6:
  closing_mover_pose_then_next pose_closing_mover_b, 6, 6, mover_b_next

mover_b_walk_right:
  closing_mover_path_frame w_scene_actor_5, 2, mover_b_walk_right_path, mover_b_path_step
  jp mover_b_next
mover_b_walk_right_path:
  closing_mover_bobs_4
  db $80

mover_b_pose_1:
  closing_mover_pose_then_next pose_closing_mover_b, 1, 6, mover_b_next

mover_b_walk_left:
  closing_mover_path_frame w_scene_actor_5, -2, mover_b_walk_left_path, mover_b_path_step
  jp mover_b_next
mover_b_walk_left_path:
  closing_mover_bob
  closing_mover_bob
  closing_mover_bob
  closing_mover_bobs_4
  db $80

mover_b_wait_60:
  closing_mover_wait w_mover_b_timer, $3C, mover_b_next

; The last walks of starts 1 and $11 leave the figure in its walking pose, off
; screen.
mover_b_walk_right_out:
  closing_mover_path_frame w_scene_actor_5, 2, mover_b_walk_out_path, mover_b_path_step
  xor a
  ld (w_actor5_mover_state), a
  ret
mover_b_walk_out_path:
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  db $80

; Start $11 takes a third, higher line in section 2 of scene 3.
mover_b_enter_crossing:
  closing_mover_place w_scene_actor_5, $B0, $40, $78
  ld a, (w_scene_select)
  cp 3
  jr nz, .placed
  ld a, (w_scene_section)
  cp 2
  jr nz, .placed
  ld a, $28
  ld (w_scene_actor_5), a
.placed:
  jp mover_b_pose_5

  org $6EB6
mover_b_wait_to_cross:
  closing_mover_wait w_mover_b_timer, $14, mover_b_next

mover_b_cross_left:
  closing_mover_path_frame w_scene_actor_5, -2, mover_b_crossing_path, mover_b_path_step
  xor a
  ld (w_actor5_mover_state), a
  ret
mover_b_crossing_path:
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  db $80

mover_b_enter_left:
  ld a, $70
  ld (w_scene_actor_5), a
  xor a
  ld (w_scene_actor_5 + 1), a
  jp mover_b_pose_2

mover_b_wait_to_arrive:
  closing_mover_wait w_mover_b_timer, $14, mover_b_next

mover_b_arrive_right:
  closing_mover_path_frame w_scene_actor_5, 1, mover_b_arrival_path, mover_b_path_step
  closing_mover_stop_posed pose_closing_mover_b, 4, $0C, w_actor5_mover_state
mover_b_arrival_path:
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  closing_mover_bobs_4
  db $80

mover_b_path_step:
  closing_mover_path_step w_mover_b_timer, w_scene_actor_5

; Pose B, C: the record's state := B, its sequence position := C, and its
; frame timer := 1 when C is non-zero (so that the actor routine loads the
; sequence's first frame at once), else 0. Actor 4's address is loaded by
; halves so that mover B's jump back lands where its offset byte, which also
; begins the next routine, is a one-byte instruction.
pose_closing_mover_a:
  ld h, high(w_scene_actor_4 + 6)
  ld l, low(w_scene_actor_4 + 6)
pose_closing_mover_record:
  ld (hl), b
  dec hl
  ld a, c
  ld (hl-), a
  ld (hl), 0
  and a
  ret z
  inc (hl)
  ret

pose_closing_mover_b:
  ld hl, w_scene_actor_5 + 6
  jr pose_closing_mover_record
