; Sub-mode 3's second scene: actor 7 and then actors 1, 2 and 3 with the loads
; on top of them (actors 4, 5, 6) fall into the picture, land on the floor and
; leave to the right. Its frame handler, its script of 29 steps and the fall
; machines of actors 1, 2 and 3.

FALL_FLOOR equ $58          ; where actors 1, 2, 3 and 7 land
LOAD_FLOOR equ $48          ; where the loads land
FALL_SLIDE_FRAMES equ 8     ; a carrier's level slide before its fall
ACTOR6_X equ w_scene_actor6 + 1

; RECORD's X one right, then RECORD falls: A and HL = its new Y.
step_right_and_fall macro record
  ld hl, record + 1
  call increment_byte
  dec hl
  call fall_scene_actor
  endm

; Returns while the faller's new Y in A is above FLOOR; else the Y at HL
; becomes the new Y on the 8-pixel grid, a load's one pixel lower.
land_carrier macro
  cp FALL_FLOOR
  ret c
  and $F8
  ld (hl), a
  endm

land_load macro
  cp LOAD_FLOOR
  ret c
  and $F8
  inc a
  ld (hl), a
  endm

request_landing_sound macro
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_HOP_LANDED
  ldh (h_sfx_request + 1), a
  endm

; A fall machine's dispatch: state 0 does nothing, states 1 and on go through
; the table that follows.
fall_machine_dispatch macro state
  ld a, (state)
  and a
  ret z
  dec a
  rst $28
  endm

; The states of actor 1's and actor 2's fall machines from the slide on:
; CARRIER slides level and falls, then LOAD falls behind it; each landing
; ends its state, the load's with its hop and the machine's state 0. TIMER
; is cleared with every advance.
carrier_fall_states macro carrier, load, set_carrier, hop, state, timer
.slide:
  step_right_and_fall carrier
  ld a, (timer)
  cp FALL_SLIDE_FRAMES
  ret nz
  jr .next
.fall:
  step_right_and_fall load
  step_right_and_fall carrier
  land_carrier
  ld bc, $0500
  call set_carrier
  request_landing_sound
  jr .next
.load_fall:
  step_right_and_fall load
  land_load
  ld a, 1
  ld (hop), a
  xor a
  ld (state), a
  ret
.next:
  xor a
  ld (timer), a
  ld hl, state
  inc (hl)
  ret
  endm

; The frame handler (also the sprite order).
  org $5FE5
run_fall_scene:
  call run_fall_scene_script
  call_while_set w_actor_hop_3, run_actor3_hop
  call_while_set w_actor_hop_4, hop_scene_actor4
  call_while_set w_actor_hop_5, hop_scene_actor5
  call_while_set w_actor_hop_6, jump_off_scene_actor6
  call run_scene_actor7_figure
  run_walkers_and_their_loads
  jp end_scene_step_frame

  org $60A6
run_fall_scene_script:
  ld hl, w_script5_timer
  inc (hl)
  ld a, (w_script5_state)
  rst $28
fall_scene_script_steps:
  dw wait_script5_64_frames, seat_fall_scene_loads, drop_actor7
  dw wait_script5_32_frames, start_falls_of_actors_1_2, run_falls_then_actor7_pose
  dw run_falls_until_landed, wait_script5_32_frames, pose_actor7_standing
  dw wait_script5_32_frames, pose_actor7_turning, hold_actor7_turning
  dw wait_script5_32_frames, pose_actor7_looking, wait_script5_32_frames
  dw pose_actor7_walking, walk_actor7_off, walk_actors_1_2_7_off
  dw fall_actor3_while_walking_off, fall_actor3_then_hop, wait_for_actor3_hop
  dw wait_script5_8_frames, pose_actor3_landed, pose_actor3_walking
  dw walk_actor3_raising_load, walk_actor3_to_load, walk_actor3_off
  dw wait_script5_64_frames, end_fall_scene

; The loads put on their carriers once; every faller starts level.
seat_fall_scene_loads:
  call carry_actor4_on_actor1
  call carry_actor5_on_actor2
  call carry_actor6_on_actor3
  xor a
  ld (w_scene_actor7 - 1), a
  ld (w_scene_actor1 - 1), a
  ld (w_scene_actor2 - 1), a
  ld (w_scene_actor3 - 1), a
  ld (w_scene_actor4 - 1), a
  ld (w_scene_actor5 - 1), a
  ld (w_scene_actor6 - 1), a
  jp next_script5_state

  org $610A
drop_actor7:
  call move_actor7_right_keep_a
  ld hl, w_scene_actor7
  call fall_scene_actor
  land_carrier
  ld bc, $1100
  call set_scene_actor7_state_b
  request_landing_sound
  jp next_script5_state

  org $612A
start_falls_of_actors_1_2:
  ld a, 1
  ld (w_script2_state), a
  ld (w_script3_state), a
  jp next_script5_state

; Actor 7's pose changes 32 frames into the falls, however far they are.
run_falls_then_actor7_pose:
  call fall_actor1
  call fall_actor2
  ld a, (w_script5_timer)
  cp $20
  ret nz
  ld bc, $0200
  call set_scene_actor7_state_b
  jp next_script5_state

; On once both loads have landed; their hops may still run.
run_falls_until_landed:
  call fall_actor1
  call fall_actor2
  ld a, (w_script2_state)
  ld b, a
  ld a, (w_script3_state)
  or b
  ret nz
  jp next_script5_state

; Actor 7's pose B/C, then the next step.
pose_actor7 macro pose
  ld bc, pose
  call set_scene_actor7_state_b
  jp next_script5_state
  endm

pose_actor7_standing:
  pose_actor7 $0100
pose_actor7_turning:
  pose_actor7 $0704

hold_actor7_turning:
  ld a, (w_script5_timer)
  cp $80
  ret nz
  pose_actor7 $0100

pose_actor7_looking:
  pose_actor7 $0200
pose_actor7_walking:
  pose_actor7 $0608

; Actor 7 walks on; from frame $18 actors 1 and 2 carry their loads again
; and walk too.
walk_actor7_off:
  call move_actor7_right
  ld a, (w_script5_timer)
  cp $18
  ret c
  ld a, 1
  ld (w_actor_follow_1), a
  ld (w_actor_follow_2), a
  ld bc, $0F08
  call set_scene_actor1_state_d
  ld bc, $0F08
  call set_scene_actor2_state_d
  jp next_script5_state

walk_actors_1_2_7_off:
  call move_actor1_right
  call move_actor2_right
  call move_actor7_right
  cp $C0
  ret c
  ld a, 1
  ld (w_script4_state), a
  ld bc, 0
  call set_scene_actor7_state_b
  jp next_script5_state

fall_actor3_while_walking_off:
  call fall_actor3
  call move_actor1_right
  call move_actor2_right
  cp $B0
  ret c
  ld bc, 0
  call set_scene_actor1_state_d
  ld bc, 0
  call set_scene_actor2_state_d
  ld bc, 0
  call set_scene_actor4_state_e
  ld bc, 0
  call set_scene_actor5_state_b
  jp next_script5_state

; Once actor 6's hop is over, actor 3 hops high in place.
fall_actor3_then_hop:
  call fall_actor3
  ld a, (w_actor_hop_6)
  and a
  ret nz
  ld a, $0B
  ld (w_actor_hop_3), a
  ld bc, $0D00
  call set_scene_actor3_state_d
  jp next_script5_state

wait_for_actor3_hop:
  ld a, (w_actor_hop_3)
  and a
  ret nz
  jp next_script5_state

; Actor 3's pose B/C, then the next step.
pose_actor3 macro pose
  ld bc, pose
  call set_scene_actor3_state_d
  jp next_script5_state
  endm

pose_actor3_landed:
  pose_actor3 $0500
pose_actor3_walking:
  pose_actor3 $0F08

; Once actor 3 is within $18 of actor 6 (modulo 256), actor 6 rises a pixel
; a frame back to the load's floor.
walk_actor3_raising_load:
  ld a, (ACTOR6_X)
  sub $18
  ld b, a
  call move_actor3_right
  cp b
  ret c
  ld hl, w_scene_actor6
  call decrement_position_byte
  ld a, (hl)
  cp LOAD_FLOOR
  ret nz
  jp next_script5_state

walk_actor3_to_load:
  call move_actor3_right
  ld b, a
  ld a, (ACTOR6_X)
  cp b
  ret nz
  ld a, 1
  ld (w_actor_follow_3), a
  jp next_script5_state

walk_actor3_off:
  call move_actor3_right
  cp $B0
  ret c
  ld bc, 0
  call set_scene_actor3_state_d
  ld bc, 0
  call set_scene_actor6_state
  jp next_script5_state

end_fall_scene:
  xor a
  ld (w_scene_busy), a
  ld (w_script5_state), a
  ret

; Actor 3's fall machine: its counter runs in the slide only and is never
; cleared, so the slide lasts until the counter next reads 8.
fall_actor3:
  fall_machine_dispatch w_script4_state
  dw .slide
  dw .fall
  dw .load_fall
.slide:
  step_right_and_fall w_scene_actor3
  ld hl, w_script4_timer
  inc (hl)
  ld a, (hl)
  cp FALL_SLIDE_FRAMES
  ret nz
  jr .next
.fall:
  step_right_and_fall w_scene_actor6
  step_right_and_fall w_scene_actor3
  land_carrier
  ld bc, $0500
  call set_scene_actor3_state_d
  request_landing_sound
.next:
  ld hl, w_script4_state
  inc (hl)
  ret
.load_fall:
  step_right_and_fall w_scene_actor6
  land_load
  ld a, 1
  ld (w_actor_hop_6), a
  xor a
  ld (w_script4_state), a
  ret

  org $62D7
fall_actor1:
  ld hl, w_script2_timer
  inc (hl)
  fall_machine_dispatch w_script2_state
  dw .slide
  dw .fall
  dw .load_fall
  carrier_fall_states w_scene_actor1, w_scene_actor4, set_scene_actor1_state_d, w_actor_hop_4, w_script2_state, w_script2_timer

; Actor 2 waits its slide's length first, so it starts after actor 1.
  org $634E
fall_actor2:
  ld hl, w_script3_timer
  inc (hl)
  fall_machine_dispatch w_script3_state
  dw .wait
  dw .slide
  dw .fall
  dw .load_fall
.wait:
  ld a, (w_script3_timer)
  cp FALL_SLIDE_FRAMES
  ret nz
  jr .next
  carrier_fall_states w_scene_actor2, w_scene_actor5, set_scene_actor2_state_d, w_actor_hop_5, w_script3_state, w_script3_timer
