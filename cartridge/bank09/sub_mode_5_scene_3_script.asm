; Sub-mode 5, scene 3's script: actors 1-3 hop in turn, each hop starting on
; the first frame after the one before has ended; then they hop again the
; other way round, actor 3 first, and walk out to the left. A step held by a running hop
; keeps its counter at 0, so its own count starts again after the hop.

run_sub_mode5_scene3_script:
  ld hl, w_script5_timer
  inc (hl)
  ld a, (w_script5_state)
  rst $28
  dw wait_script5_64_frames, sm5_actor7_turns, wait_script5_64_frames, sm5_actor1_hops
  dw sm5_actor2_hops_after_1, sm5_actor3_hops_after_2, sm5_row_settles, wait_script5_64_frames
  dw sm5_actor3_hops_back, sm5_actor2_hops_back, sm5_actor1_hops_back, sm5_row_turns
  dw sm5_row_walks_out, wait_script5_32_frames, sm5_scene3_ends

sm5_actor7_turns:
  ld bc, $0B08
  call set_scene_actor7_state_b
  jp next_script5_state

sm5_actor1_hops:
  ld a, $0D
  ld (w_actor_hop_1), a
  ld bc, $0D00
  call set_scene_actor1_state_d
  jp next_script5_state

; Hop 1 ended: hop 2 starts, and 10 frames on actor 1 stands again.
sm5_actor2_hops_after_1:
  ld a, (w_actor_hop_1)
  and a
  jr nz, .held
  ld a, (w_script5_timer)
  cp 1
  jr z, .start
  cp $0A
  ret c
  ld bc, $0500
  call set_scene_actor1_state_d
  jp next_script5_state
.start:
  ld a, $0D
  ld (w_actor_hop_2), a
  ld bc, $0D00
  jp set_scene_actor2_state_d
.held:
  xor a
  ld (w_script5_timer), a
  ret

; Hop 2 ended: hop 3 starts with actor 7's still pose, and 10 frames on actor
; 2 stands again.
sm5_actor3_hops_after_2:
  ld a, (w_actor_hop_2)
  and a
  jr nz, .held
  ld a, (w_script5_timer)
  cp 1
  jr z, .start
  cp $0A
  ret c
  ld bc, $0500
  call set_scene_actor2_state_d
  jp next_script5_state
.start:
  ld a, $0B
  ld (w_actor_hop_3), a
  ld bc, $0D00
  call set_scene_actor3_state_d
  ld bc, $0100
  jp set_scene_actor7_state_b
.held:
  xor a
  ld (w_script5_timer), a
  ret

sm5_row_settles:
  ld a, (w_actor_hop_3)
  and a
  jr nz, .held
  ld a, (w_script5_timer)
  cp $0A
  ret c
  ld b, 5
  ld c, 0
  call set_scene_actor3_state_d
  jp next_script5_state
.held:
  xor a
  ld (w_script5_timer), a
  ret

sm5_actor3_hops_back:
  ld a, 7
  ld (w_actor_hop_3), a
  jp next_script5_state

; Hop 3 ended: hop 2 starts; on counter $11 actor 3 turns to walk.
sm5_actor2_hops_back:
  ld a, (w_actor_hop_3)
  and a
  jr nz, .held
  ld a, (w_script5_timer)
  cp 1
  jr nz, .turn
  ld a, 7
  ld (w_actor_hop_2), a
.turn:
  cp $11
  ret nz
  ld bc, $0208
  call set_scene_actor3_state_d
  jp next_script5_state
.held:
  xor a
  ld (w_script5_timer), a
  ret

; Actor 3 already walks; hop 2 ended: hop 1 starts; on counter $11 actor 2
; turns to walk.
sm5_actor1_hops_back:
  call move_actor3_left_slowly
  ld a, (w_actor_hop_2)
  and a
  jr nz, .held
  ld a, (w_script5_timer)
  cp 1
  jr nz, .turn
  ld a, 7
  ld (w_actor_hop_1), a
.turn:
  cp $11
  ret nz
  ld bc, $0208
  call set_scene_actor2_state_d
  jp next_script5_state
.held:
  xor a
  ld (w_script5_timer), a
  ret

; Hop 1 ended; on counter $11 actor 1 turns to walk and actor 7 changes pose.
sm5_row_turns:
  call move_actor3_left_slowly
  call move_actor2_left_slowly
  ld a, (w_actor_hop_1)
  and a
  jr nz, .held
  ld a, (w_script5_timer)
  cp $11
  ret nz
  ld bc, $0208
  call set_scene_actor1_state_d
  ld b, 8
  ld c, 4
  call set_scene_actor7_state_b
  jp next_script5_state
.held:
  xor a
  ld (w_script5_timer), a
  ret

; Actor 3 stops at X $D0; the step ends when actor 1 reaches $F0.
sm5_row_walks_out:
  ld hl, w_scene_actor3 + 1
  ld a, (hl)
  cp $D0
  call nz, decrement_on_even_tick
  call move_actor2_left_slowly
  call move_actor1_left_slowly
  cp $F0
  ret nz
  ld bc, $0000
  call set_scene_actor1_state_d
  ld bc, $0000
  call set_scene_actor2_state_d
  ld bc, $0000
  call set_scene_actor3_state_d
  jp next_script5_state

sm5_scene3_ends:
  xor a
  ld (w_scene_busy), a
  ld (w_script5_state), a
  ret
