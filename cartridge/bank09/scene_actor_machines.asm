; The scene actors' machines: once a frame a scene handler calls an actor's
; machine, which loads the actor's record into the work record (with the
; frame table its frames come from) and dispatches on the record's state: a
; lone return for a hidden actor, a fixed frame, or one step of an animation
; sequence of bank 14, some with a sound effect as a given frame ends. The
; drawing routines of bank 14 write the record back.

; The effect DE (D to the first request byte, E to the second) when the work
; record's frame ends in this call (timer 1) and that frame is C or B.
  org $42A1
sfx_on_actor_frame:
  frame_sound_cue w_actor_timer, w_actor_frame

; Frame A of the work record drawn with a frame table of bank 14, or of bank
; 2F, and the record written back.
show_actor_frame_14:
  ld (w_actor_frame), a
  jp draw_actor
show_actor_frame_2f:
  ld (w_actor_frame), a
  jp draw_actor_from_bank_2f

; Actor 4 of the walking scene: three still frames.
  org $42C1
run_scene_actor4_stills:
  scene_actor_machine w_scene_actor4, $5D7F
  dw hidden_scene_actor, .frame_0, .frame_1, .frame_2
.frame_0:
  xor a
  jr show_actor_frame_14
.frame_1:
  ld a, 1
  jr show_actor_frame_14
.frame_2:
  ld a, 2
  jr show_actor_frame_14

; Actor 8 of the walking scene: a looping sequence with effect $D8 on the
; step that leaves $10 bytes of it (timer and counter as loaded).
  org $42E1
run_scene_actor8_loop:
  scene_actor_machine w_scene_actor8, $6938
  dw hidden_scene_actor, .looping
.looping:
  ld a, (w_actor_timer)
  ld b, a
  ld a, (w_actor_index)
  add b
  dec a
  cp $10
  jr nz, .step
  request_scene_sfx $D8
.step:
  loop_seq_14 $56CA, $10

; The player figure's record as an actor: one still frame.
  org $430F
run_scene_player_actor_still:
  scene_actor_machine w_player_actor, $5CC9
  dw hidden_scene_actor, .still
.still:
  show_frame_14 $11

; Actor 1 of sub-mode 8: two still frames.
  org $4325
run_scene_actor1_pair:
  scene_actor_machine w_scene_actor1, $5C6E
  dw hidden_scene_actor, .frame_0, .frame_1
.frame_0:
  xor a
  jp show_actor_frame_14
.frame_1:
  show_frame_14 1

; Actor 2 of sub-mode 8: one sequence played once.
  org $4341
run_scene_actor2_once:
  scene_actor_machine w_scene_actor2, $5C6E
  dw hidden_scene_actor, .once
.once:
  ld de, $5638
  jp play_actor_once

; Actors 4, 5 and 6 of sub-mode 8: one sequence played once.
  org $4358
run_scene_actor4_once:
  ld bc, w_scene_actor4
run_scene_actors_4_to_6_once:
  ld de, $5CC9
  call load_actor
  ld a, (w_actor_state)
  rst $28
  dw hidden_scene_actor, .once
.once:
  ld de, $563E
  jp play_actor_once
run_scene_actor5_once:
  ld bc, w_scene_actor5
  jr run_scene_actors_4_to_6_once
run_scene_actor6_once:
  ld bc, w_scene_actor6
  jr run_scene_actors_4_to_6_once

; Actor 3 of sub-mode 8: one sequence played once.
  org $4379
run_scene_actor3_once:
  scene_actor_machine w_scene_actor3, $5CC9
  dw hidden_scene_actor, .once
.once:
  ld de, $5658
  jp play_actor_once

; Actor 4 of sub-mode 6: a still frame or a looping sequence.
  org $4390
run_scene_actor4_still_or_loop:
  scene_actor_machine w_scene_actor4, $5B96
  dw hidden_scene_actor, .still, .looping
.still:
  xor a
  jp show_actor_frame_14
.looping:
  loop_seq_14 $5628, $10

; Actors 1 and 2 of sub-mode 3: hidden in state 0, any other state one still
; frame (0 and 1).
  org $43AF
run_scene_actor1_still:
  ld bc, w_scene_actor1
  ld de, $5B01
  call load_actor
  ld a, (w_actor_state)
  and a
  ret z
  xor a
  jp show_actor_frame_14
run_scene_actor2_still:
  ld bc, w_scene_actor2
  ld de, $5B01
  call load_actor
  ld a, (w_actor_state)
  and a
  ret z
  ld a, 1
  jp show_actor_frame_14

; Actor 7 of sub-mode 2, with bank 2F's frames: still frames and two loops.
  org $43D4
run_scene_actor7_rider:
  scene_actor_machine w_scene_actor7, $4FE4
  dw hidden_scene_actor, .frame_4, .loop_a, .loop_b, .frame_2
.frame_4:
  show_frame_2f 4
.loop_a:
  loop_seq_2f $55AE, 6
.loop_b:
  loop_seq_2f $55B4, 4
.frame_2:
  show_frame_2f 2

; Actors 1 and 2 of sub-mode 1: six looping sequences.
  org $4405
run_scene_actor1_loops:
  ld bc, w_scene_actor1
run_scene_actors_1_2_loops:
  ld de, $578E
  call load_actor
  ld a, (w_actor_state)
  rst $28
  dw hidden_scene_actor, actor_pair_loop_1, actor_pair_loop_2, actor_pair_loop_3
  dw actor_pair_loop_4, actor_pair_loop_5, actor_pair_loop_6

; Entry 0 of the state tables: a hidden actor is neither stepped, drawn nor
; written back.
hidden_scene_actor:
  ret
actor_pair_loop_1:
  loop_seq_14 $55B8, 6
actor_pair_loop_2:
  loop_seq_14 $55BE, 6
actor_pair_loop_3:
  loop_seq_14 $55C4, $0C
actor_pair_loop_4:
  loop_seq_14 $55D0, $0C
actor_pair_loop_5:
  loop_seq_14 $55E4, 6
actor_pair_loop_6:
  loop_seq_14 $55EA, 6
run_scene_actor2_loops:
  ld bc, w_scene_actor2
  jr run_scene_actors_1_2_loops

; Actors 4 and 5 walking together (actor 4 in sub-modes 1 and 6, actor 5 in
; sub-mode 1): both take the second step-sound lock, so that actor 3's lone
; loop stays silent in that frame.
  org $4456
run_scene_actor4_walk:
  scene_actor_machine w_scene_actor4, $578E
  dw hidden_scene_actor, .walking
.walking:
  sfx_on_frame $40, $0B, $FF
  ld a, 1
  ld (w_actor_sfx_lock2), a
  loop_seq_14 $55DC, 4

  org $447D
run_scene_actor5_walk:
  scene_actor_machine w_scene_actor5, $578E
  dw hidden_scene_actor, .walking
.walking:
  ld a, 1
  ld (w_actor_sfx_lock2), a
  loop_seq_14 $55E0, 4

; Actor 1 of sub-mode 1, with bank 2F's frames.
  org $449B
run_scene_actor1_2f:
  scene_actor_machine w_scene_actor1, $44D0
  dw hidden_scene_actor, .frame_2, .frame_4, .sounding_loop, .loop
.frame_2:
  show_frame_2f 2
.frame_4:
  show_frame_2f 4
.sounding_loop:
  sfx_on_frame $41, 3, $FF
  loop_seq_2f $5588, 4
.loop:
  loop_seq_2f $558C, 4

; Actor 2 of sub-mode 1, with bank 2F's frames: state 0 shows frame 0 (it is
; never hidden), state 1 plays a sequence once.
  org $44D5
run_scene_actor2_2f:
  scene_actor_machine w_scene_actor2, $472B
  dw .frame_0, .once
.frame_0:
  xor a
  jp show_actor_frame_2f
.once:
  ld de, $5590
  jp play_actor_once_from_bank_2f

; Actor 3 of sub-mode 1, with bank 2F's frames: two sounding loops.
  org $44F0
run_scene_actor3_2f:
  scene_actor_machine w_scene_actor3, $472B
  dw hidden_scene_actor, .loop_a, .loop_b
.loop_a:
  sfx_on_frame $52, 8, $FF
  loop_seq_2f $5596, 8
.loop_b:
  sfx_on_frame $50, 4, $FF
  loop_seq_2f $559E, 8

; Actor 3 walking beside actors 4 and 5: one loop whatever its state, its
; step sound only while they have not taken the lock this frame.
  org $4525
run_scene_actor3_walk:
  ld bc, w_scene_actor3
  ld de, $578E
  call load_actor
  ld a, (w_actor_sfx_lock2)
  and a
  sfx_on_frame_if_z $50, $0F, $FF
  loop_seq_14 $55A6, 4

; Actor 7 of sub-modes 3-5 and 8-10: still frames and loops, two of them
; sounding.
  org $4543
run_scene_actor7_figure:
  scene_actor_machine w_scene_actor7, $589C
  dw hidden_scene_actor, .frame_0, .frame_1, .frame_2, .frame_3, .step_a, .step_b, .loop_7, .loop_8
  dw .loop_9, .loop_10, .loop_11, .loop_12, .loop_13, .frame_19, .frame_1a, .frame_14, .frame_15, .frame_4
.frame_0:
  xor a
  jp show_actor_frame_14
.frame_1:
  show_frame_14 1
.frame_2:
  show_frame_14 2
.frame_3:
  show_frame_14 3
.step_a:
  sfx_on_frame $C2, 4, 6
  loop_seq_14 $55F0, 8
.step_b:
  sfx_on_frame $C2, 8, $0A
  loop_seq_14 $55F8, 8
.loop_7:
  loop_seq_14 $5600, 4
.loop_8:
  loop_seq_14 $5604, 4
.loop_9:
  loop_seq_14 $5608, 4
.loop_10:
  loop_seq_14 $560C, 4
.loop_11:
  loop_seq_14 $5610, 8
.loop_12:
  loop_seq_14 $5618, 8
.loop_13:
  loop_seq_14 $5620, 8
.frame_19:
  show_frame_14 $19
.frame_1a:
  show_frame_14 $1A
.frame_14:
  show_frame_14 $14
.frame_15:
  show_frame_14 $15
.frame_4:
  show_frame_14 4

; The walkers, actors 1-3 with bank 2F's frames: the same frames and loops in
; sixteen states. Actor 1 takes the step-sound lock in its sounding states
; and sounds its steps; actor 2 is silent; actor 3 sounds its steps only while
; the lock is free, so that the two walking together sound one step.
  org $45FC
run_scene_walker1:
  scene_actor_machine w_scene_actor1, $40F1
  dw hidden_scene_actor, walker_state_1, walker1_state_2, walker1_state_3
  dw walker_state_4, walker_state_5, walker1_state_6, walker1_state_7
  dw walker_state_8, walker_state_9, walker_state_10, walker_state_11
  dw walker_state_12, walker_state_13, walker1_state_14, walker1_state_15

walker_state_1:
  xor a
  jp show_actor_frame_2f
walker_state_5:
  show_frame_2f 3
walker_state_8:
  show_frame_2f 1
walker_state_9:
  show_frame_2f 4
walker_state_10:
  show_frame_2f 2
walker_state_11:
  show_frame_2f 5
walker_state_12:
  show_frame_2f 6
walker_state_13:
  show_frame_2f 7
walker_state_2:
  loop_seq_2f $5548, 8
walker_state_3:
  loop_seq_2f $5550, 8
walker_state_4:
  loop_seq_2f $5558, 8
walker_state_6:
  loop_seq_2f $5560, 8
walker_state_7:
  loop_seq_2f $5568, 8
walker_state_14:
  loop_seq_2f $5570, 8
walker_state_15:
  loop_seq_2f $5578, 8

; Actor 1's sounding states: the lock, its step sound, then the loop.
walker1_step macro frame, also, silent_state
  ld a, 1
  ld (w_actor_sfx_lock), a
  sfx_on_frame $C1, frame, also
  jr silent_state
  endm

walker1_state_2:
  walker1_step 1, 2, walker_state_2
walker1_state_3:
  walker1_step 1, 2, walker_state_3
walker1_state_6:
  walker1_step 4, 5, walker_state_6
walker1_state_7:
  walker1_step 4, 5, walker_state_7
walker1_state_14:
  walker1_step 1, 2, walker_state_14
walker1_state_15:
  walker1_step 4, 5, walker_state_15

  org $46EE
run_scene_walker2:
  scene_actor_machine w_scene_actor2, $40F1
  dw hidden_scene_actor, walker_state_1, walker_state_2, walker_state_3
  dw walker_state_4, walker_state_5, walker_state_6, walker_state_7
  dw walker_state_8, walker_state_9, walker_state_10, walker_state_11
  dw walker_state_12, walker_state_13, walker_state_14, walker_state_15

  org $471B
run_scene_walker3:
  scene_actor_machine w_scene_actor3, $40F1
  dw hidden_scene_actor, walker_state_1, walker3_state_2, walker_state_3
  dw walker_state_4, walker_state_5, walker3_state_6, walker_state_7
  dw walker_state_8, walker_state_9, walker_state_10, walker_state_11
  dw walker_state_12, walker_state_13, walker3_state_14, walker3_state_15

; Actor 3's sounding states: its step sound only while the lock is free.
walker3_step macro frame, also, silent_state
  ld a, (w_actor_sfx_lock)
  and a
  sfx_on_frame_if_z $C1, frame, also
  jp silent_state
  endm

walker3_state_2:
  walker3_step 1, 2, walker_state_2
walker3_state_6:
  walker3_step 4, 5, walker_state_6
walker3_state_14:
  walker3_step 1, 2, walker_state_14
walker3_state_15:
  walker3_step 4, 5, walker_state_15

; Actors 4, 5 and 6 above the walkers: one still frame of bank 2F.
  org $4788
run_scene_actor4_above:
  ld bc, w_scene_actor4
run_scene_actors_4_to_6_above:
  ld de, $40F1
  call load_actor
  ld a, (w_actor_state)
  rst $28
  dw hidden_scene_actor, .still
.still:
  show_frame_2f $0E
run_scene_actor5_above:
  ld bc, w_scene_actor5
  jr run_scene_actors_4_to_6_above
run_scene_actor6_above:
  ld bc, w_scene_actor6
  jr run_scene_actors_4_to_6_above
