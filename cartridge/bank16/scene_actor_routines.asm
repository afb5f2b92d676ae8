; The scene actors: once a frame a scene step calls one routine per figure,
; which loads the figure's record into the work copy with its frame table,
; dispatches on the record's state (0: hidden, nothing drawn or written back),
; shows a fixed frame or steps an animation sequence of bank 14 and draws it
; from bank 14 or bank 2F; the drawing writes the record back. Each routine's
; setters follow it: B = the state, C = the length of the sequence it plays.

; The effect DE (D the first request byte, E the effect) requested when the
; work copy's frame C or B ends in this call (timer 1).
  org $4337
scene_actor_frame_sound:
  frame_sound_cue w_actor_timer, w_actor_frame

; Actors 7, 8 and 9 of the closing screens: state 1 shows the frame that the
; timelines set, frame 0 for one past the table's sixteen.
scene_actor7_figure:
  ld bc, w_scene_actor_7
.load:
  seq_actor_dispatch $6D29
  dw scene_actor_hidden, .clamped_frame
.clamped_frame:
  ld a, (w_actor_frame)
  cp $10
  jr c, .keep
  xor a
.keep:
  ld (w_actor_frame), a
  jp draw_actor

; Setters of actors 7, 8 and 9 whose first frame lasts C calls.
set_scene_actor7_timed:
  ld hl, w_scene_actor_7 + 6
set_scene_actor_timed:
  ld (hl), b
  dec hl
  ld (hl), c
  dec hl
  ld (hl), c
  ret

scene_actor8_figure:
  ld bc, w_scene_actor_8
  jp scene_actor7_figure.load
set_scene_actor8_timed:
  ld hl, w_scene_actor_8 + 6
  jr set_scene_actor_timed

scene_actor9_figure:
  ld bc, w_scene_actor_9
  jp scene_actor7_figure.load
set_scene_actor9_timed:
  ld hl, w_scene_actor_9 + 6
  jr set_scene_actor_timed

; Actor 3 of the closing screens: one loop.
scene_actor3_closing:
  ld bc, w_scene_actor_3
  seq_actor_dispatch $6D29
  dw scene_actor_hidden, .loop
.loop:
  seq_actor_loop $56E2, 8
set_scene_actor3_closing:
  seq_actor_setter w_scene_actor_3 + 6

; Actor 6 walking in two loops, or in the table of the still pose.
scene_actor6_walker:
  ld bc, w_scene_actor_6
  seq_actor_dispatch $5F89
  dw scene_actor_hidden, scene_actor6_walker_loop_1, scene_actor6_walker_loop_2
  dw scene_actor_still_pose
; Entry 0 of every state table: a hidden actor.
scene_actor_hidden:
  ret
scene_actor6_walker_loop_1:
  seq_actor_loop $56EA, 8
scene_actor6_walker_loop_2:
  seq_actor_loop $56F2, 8

; The standard setter of actor 6, and the tail of every standard setter:
; state B, sequence position C, frame timer 1 when C is not 0 (else 0), so
; that a sequence's last pair shows on the next call.
set_scene_actor6_walker:
  ld hl, w_scene_actor_6 + 6
scene_actor_set_state:
  ld (hl), b
  dec hl
  ld (hl), c
  dec hl
  ld (hl), c
  ld a, c
  and a
  ret z
  ld (hl), 1
  ret

; Actor 0 in the colour model's palette 5: two loops, or frame 6 from bank
; 2F's table in palette 0.
scene_actor0_walker:
  ld bc, w_scene_actor_0
  ld de, $5F89
  call load_actor
  seq_actor_kqv_palette 5
  ld a, (w_actor_state)
  rst $28
  dw scene_actor_hidden, .loop_1, .loop_2, .bank_2f_pose
.loop_1:
  seq_actor_loop $56FA, 8
.loop_2:
  seq_actor_loop $5702, 8
; The frame table is no part of the record: each call loads bank 14's again.
.bank_2f_pose:
  ld a, $40
  ld (w_actor), a
  ld a, $F1
  ld (w_actor + 1), a
  ldh a, (h_kqv_flag)
  dec a
  jr nz, .palette_kept
  ld hl, w_actor_attr
  ld a, (hl)
  and $F8
  ld (hl), a
.palette_kept:
  jp scene_actor_frame_6_2f

; Actor 0 drawn in its current frame whatever its state.
scene_actor0_copy:
  seq_actor_load w_scene_actor_0, $5F89
  jp draw_actor
set_scene_actor0_walker:
  seq_actor_setter w_scene_actor_0 + 6

; Actors 3 and 4 played once, then hidden.
scene_actor3_once:
  ld bc, w_scene_actor_3
  seq_actor_dispatch $5F89
  dw scene_actor_hidden, .once
.once:
  ld de, $570A
  jp play_actor_once
set_scene_actor3_once:
  seq_actor_setter w_scene_actor_3 + 6

scene_actor4_once:
  ld bc, w_scene_actor_4
  seq_actor_dispatch $5F89
  dw scene_actor_hidden, .once
.once:
  ld de, $571E
  jp play_actor_once
set_scene_actor4_once:
  seq_actor_setter w_scene_actor_4 + 6

; Actor 4 still in frame 0, or looping; frame A (or 0) drawn from bank 14.
scene_actor4_loop:
  ld bc, w_scene_actor_4
  seq_actor_dispatch $6195
  dw scene_actor_hidden, scene_actor_frame_0, scene_actor4_loop_step
scene_actor_frame_0:
  xor a
scene_actor_show_frame:
  ld (w_actor_frame), a
  jp draw_actor
scene_actor4_loop_step:
  seq_actor_loop $572A, $10
set_scene_actor4_loop:
  seq_actor_setter w_scene_actor_4 + 6

; Actors 1, 7, 8 and 9 of the opening: a loop with effect $A9 as frame $16
; ends, silent while the actors' sounds are muted.
scene_actor1_stepper:
  ld bc, w_scene_actor_1
.load:
  seq_actor_dispatch $5F89
  dw scene_actor_hidden, .sound_and_loop
.sound_and_loop:
  ld a, (w_actor_sfx_mute)
  and a
  jr nz, .loop
  ld bc, $FF16
  ld de, $00A9
  call scene_actor_frame_sound
.loop:
  seq_actor_loop $5716, 8
set_scene_actor1_stepper:
  seq_actor_setter w_scene_actor_1 + 6
scene_actor7_stepper:
  ld bc, w_scene_actor_7
  jr scene_actor1_stepper.load
set_scene_actor7_stepper:
  seq_actor_setter w_scene_actor_7 + 6
scene_actor8_stepper:
  ld bc, w_scene_actor_8
  jr scene_actor1_stepper.load
set_scene_actor8_stepper:
  seq_actor_setter w_scene_actor_8 + 6
scene_actor9_stepper:
  ld bc, w_scene_actor_9
  jr scene_actor1_stepper.load
set_scene_actor9_stepper:
  seq_actor_setter w_scene_actor_9 + 6

; Actor 3 in one of two still frames.
scene_actor3_stills:
  ld bc, w_scene_actor_3
  seq_actor_dispatch $578E
  dw scene_actor_hidden, .frame_10, .frame_11
.frame_10:
  seq_actor_frame $10
.frame_11:
  seq_actor_frame $11
set_scene_actor3_stills:
  seq_actor_setter w_scene_actor_3 + 6

; Actor 6 in the still pose of bank 14's second table, or looping.
scene_actor6_pose:
  ld bc, w_scene_actor_6
  seq_actor_dispatch $630C
  dw scene_actor_hidden, scene_actor_still_pose, scene_actor6_pose_loop
; The still pose from bank 14's table at 589C.
scene_actor_still_pose:
  ld hl, w_actor
  ld (hl), $58
  inc hl
  ld (hl), $9C
  seq_actor_frame $17
scene_actor6_pose_loop:
  seq_actor_loop $574A, 8
set_scene_actor6_pose:
  seq_actor_setter w_scene_actor_6 + 6

; Actors 0, 1 and 2 as walkers of bank 2F's table: still frames and loops.
scene_actor0_walker_2f:
  ld bc, w_scene_actor_0
.load:
  seq_actor_dispatch $40F1
  dw scene_actor_hidden, scene_actor_frame_6_2f, scene_walker_2f_loop_2, scene_actor_frame_6_2f
  dw scene_walker_2f_frame_3, scene_walker_2f_loop_5, scene_walker_2f_frame_7, scene_walker_2f_loop_7
scene_actor_frame_6_2f:
  ld a, 6
  ld (w_actor_frame), a
  jp draw_actor_from_bank_2f
scene_walker_2f_loop_2:
  seq_actor_loop_2f $5580, 8
scene_walker_2f_frame_3:
  ld a, 3
scene_actor_show_frame_2f:
  ld (w_actor_frame), a
  jp draw_actor_from_bank_2f
scene_walker_2f_loop_5:
  seq_actor_loop_2f $5560, 8
scene_walker_2f_frame_7:
  ld a, 7
  jp scene_actor_show_frame_2f
scene_walker_2f_loop_7:
  seq_actor_loop_2f $5578, 8

; The flip setters of actors 0, 1 and 2: as the standard setter, then the
; attribute XOR's vertical flip (bit 6) on for state 1, off for any other.
set_scene_actor0_walker_2f:
  ld hl, w_scene_actor_0 + 6
scene_actor_set_state_flipped:
  ld (hl), b
  dec hl
  ld (hl), c
  dec hl
  ld (hl), c
  ld a, c
  and a
  jr z, .timer_set
  ld (hl), 1
.timer_set:
  dec hl
  res 6, (hl)
  ld a, b
  cp 1
  jr nz, .done
  set 6, (hl)
.done:
  ret

scene_actor1_walker_2f:
  ld bc, w_scene_actor_1
  jr scene_actor0_walker_2f.load
set_scene_actor1_walker_2f:
  ld hl, w_scene_actor_1 + 6
  jr scene_actor_set_state_flipped
scene_actor2_walker_2f:
  ld bc, w_scene_actor_2
  jr scene_actor0_walker_2f.load
set_scene_actor2_walker_2f:
  ld hl, w_scene_actor_2 + 6
  jr scene_actor_set_state_flipped

; Actors 3, 4 and 5 in frame $0E of bank 2F's table.
scene_actor3_still_2f:
  ld bc, w_scene_actor_3
.load:
  seq_actor_dispatch $40F1
  dw scene_actor_hidden, .frame_0e
.frame_0e:
  ld a, $0E
  ld (w_actor_frame), a
  jp draw_actor_from_bank_2f
set_scene_actor3_still_2f:
  seq_actor_setter w_scene_actor_3 + 6
scene_actor4_still_2f:
  ld bc, w_scene_actor_4
  jr scene_actor3_still_2f.load
set_scene_actor4_still_2f:
  seq_actor_setter w_scene_actor_4 + 6
scene_actor5_still_2f:
  ld bc, w_scene_actor_5
  jr scene_actor3_still_2f.load
set_scene_actor5_still_2f:
  seq_actor_setter w_scene_actor_5 + 6

; Actor 7: frame 0, two pairs played once into state 3, frame 3.
scene_actor7_turn:
  ld bc, w_scene_actor_7
  seq_actor_dispatch $630C
  dw scene_actor_hidden, .frame_0, .turn, .frame_3
.frame_0:
  xor a
  jp scene_actor_show_frame
.turn:
  ld de, $5752
  ld b, 3
  jp play_actor_once_to_state_b
.frame_3:
  seq_actor_frame 3
set_scene_actor7_turn:
  seq_actor_setter w_scene_actor_7 + 6

; Actor 3: two pairs played once into state 2, which holds frame 6.
scene_actor3_settle:
  ld bc, w_scene_actor_3
  seq_actor_dispatch $5B01
  dw scene_actor_hidden, .settle, .frame_6
.settle:
  ld de, $5756
  ld b, 2
  jp play_actor_once_to_state_b
.frame_6:
  seq_actor_frame 6
set_scene_actor3_settle:
  seq_actor_setter w_scene_actor_3 + 6

; Actor 2 in three loops of bank 2F's table.
scene_actor2_loops_2f:
  ld bc, w_scene_actor_2
  seq_actor_dispatch $5C8C
  dw scene_actor_hidden, .loop_1, .loop_2, .loop_3
.loop_1:
  seq_actor_loop_2f $575E, 8
.loop_2:
  seq_actor_loop_2f $5766, 8
.loop_3:
  seq_actor_loop_2f $576E, 8
set_scene_actor2_loops_2f:
  seq_actor_setter w_scene_actor_2 + 6

; Actor 0 of scene 6: frame 3, or a loop.
scene_actor0_scene6:
  ld bc, w_scene_actor_0
  seq_actor_dispatch $5D7F
  dw scene_actor_hidden, .frame_3, .loop
.frame_3:
  seq_actor_frame 3
.loop:
  seq_actor_loop $5776, 8
set_scene_actor0_scene6:
  seq_actor_setter w_scene_actor_0 + 6

; Actor 3 of scene 6 in frame 1 or frame 0.
scene_actor3_scene6:
  ld bc, w_scene_actor_3
  seq_actor_dispatch $63B0
  dw scene_actor_hidden, .frame_1, .frame_0
.frame_1:
  seq_actor_frame 1
.frame_0:
  xor a
  jp scene_actor_show_frame
set_scene_actor3_scene6:
  seq_actor_setter w_scene_actor_3 + 6

; Actors 4 and 5 in six loops.
scene_actor4_loops:
  ld bc, w_scene_actor_4
.load:
  seq_actor_dispatch $578E
  dw scene_actor_hidden, .loop_1, .loop_2, .loop_3, .loop_4, .loop_5, .loop_6
.loop_1:
  seq_actor_loop $55B8, 6
.loop_2:
  seq_actor_loop $55BE, 6
.loop_3:
  seq_actor_loop $55C4, $0C
.loop_4:
  seq_actor_loop $55D0, $0C
.loop_5:
  seq_actor_loop $55E4, 6
.loop_6:
  seq_actor_loop $55EA, 6
set_scene_actor4_loops:
  seq_actor_setter w_scene_actor_4 + 6
scene_actor5_loops:
  ld bc, w_scene_actor_5
  jr scene_actor4_loops.load
set_scene_actor5_loops:
  seq_actor_setter w_scene_actor_5 + 6

; Actor 3 looping, or in frame $0C.
scene_actor3_loop:
  ld bc, w_scene_actor_3
  seq_actor_dispatch $6195
  dw scene_actor_hidden, .loop, .frame_0c
.loop:
  seq_actor_loop $573A, $10
.frame_0c:
  seq_actor_frame $0C
set_scene_actor3_loop:
  seq_actor_setter w_scene_actor_3 + 6

; Actors 3 and 6 of scene 4: one frame in every state but 0.
scene_actor3_scene4:
  seq_actor_load w_scene_actor_3, $63F2
  ld a, (w_actor_state)
  and a
  ret z
  xor a
  jp scene_actor_show_frame
set_scene_actor3_scene4:
  seq_actor_setter w_scene_actor_3 + 6

scene_actor6_scene4:
  seq_actor_load w_scene_actor_6, $63F2
  ld a, (w_actor_state)
  and a
  ret z
  seq_actor_frame 1
set_scene_actor6_scene4:
  seq_actor_setter w_scene_actor_6 + 6

; Actor 6 of scene 6: frame 3, or two loops of bank 2F's table.
scene_actor6_scene6:
  ld bc, w_scene_actor_6
  seq_actor_dispatch $7143
  dw scene_actor_hidden, .frame_3, .loop_2, .loop_3
.frame_3:
  seq_actor_frame_2f 3
.loop_2:
  seq_actor_loop_2f $577E, 8
.loop_3:
  seq_actor_loop_2f $5786, 8
set_scene_actor6_scene6:
  seq_actor_setter w_scene_actor_6 + 6
; A return that nothing calls.
  ret
