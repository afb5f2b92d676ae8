; Sub-mode 8's second scene: the figure's record (an actor of its own here)
; drifts left, slower and slower, then up, and wobbles; actor 4 plays its
; animation where the drift passes and then rides above actor 1; actor 7 hops
; across to the left; actors 1, 2 and 3 hop in turn as the wobble comes round
; and walk off; the figure sinks while actor 3 walks on.

SM8_FIGURE_Y equ w_player_actor
SM8_FIGURE_X equ w_player_actor + 1
SM8_WOBBLE_PHASE equ w_player_hop_counter
SM8_ACTOR4_PLAYS equ 1          ; the bit of w_scene_busy while actor 4 plays

  org $7119
run_sm8_scene2_script:
  script2_dispatch
  dw wait_script2_64_frames, sm8_figure_drifts_left, sm8_figure_drifts_slower, sm8_figure_drifts_up_left
  dw sm8_figure_rises, sm8_wobble_starts, wait_script2_64_frames, sm8_actor7_takes_off
  dw sm8_actor7_hops, sm8_actor7_walks_off, sm8_actor1_hops, sm8_actor2_hops
  dw sm8_actor1_lands, sm8_actor2_lands, sm8_actor3_hops, sm8_actor3_lands
  dw sm8_pair_leaves, sm8_figure_sinks, wait_script2_64_frames, sm8_end_scene2

; Actor 4 appears as the figure passes $E0; the step ends at $D8.
sm8_figure_drifts_left:
  ld a, (h_frame_tick)                 ; long form
  bit 0, a
  ret nz
  ld hl, SM8_FIGURE_X
  dec (hl)
  ld a, (hl)
  cp $E0
  jr z, .actor4_appears
  cp $D8
  ret nz
  jp next_script2_state
.actor4_appears:
  ld hl, w_scene_busy
  set SM8_ACTOR4_PLAYS, (hl)
  ld bc, $0118
  call set_scene_actor4_state_e
  ld a, $6C
  ld (w_scene_actor4), a
  ld a, $F0
  ld (w_scene_actor4 + 1), a
  request_scene_sfx $10
  ret

sm8_figure_drifts_slower:
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ld hl, SM8_FIGURE_X
  dec (hl)
  ld a, (hl)
  cp $D4
  ret nz
  jp next_script2_state

sm8_figure_drifts_up_left:
  ldh a, (h_frame_tick)
  and 7
  ret nz
  ld hl, SM8_FIGURE_Y
  dec (hl)
  inc hl
  dec (hl)
  ld a, (hl)
  cp $D0
  ret nz
  jp next_script2_state

; At the top actor 4 stops playing and rides above actor 1 again; on the
; colour model it takes palette 3. Its copy of actor 5's place is replaced by
; the ride in the same frame.
sm8_figure_rises:
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ld hl, SM8_FIGURE_Y
  dec (hl)
  ld a, (hl)
  cp $48
  ret nz
  ld hl, w_scene_busy
  res SM8_ACTOR4_PLAYS, (hl)
  ldh a, (h_kqv_flag)
  cp 1
  jr nz, .place
  ld hl, w_scene_actor4 + 3
  ld a, (hl)
  and $F8
  or 3
  ld (hl), a
.place:
  ld a, (w_scene_actor5)
  ld (w_scene_actor4), a
  ld a, (w_scene_actor5 + 1)
  ld (w_scene_actor4 + 1), a
  jp next_script2_state

sm8_wobble_starts:
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ld a, 1
  ld (w_player_hop), a
  dec a
  ld (SM8_WOBBLE_PHASE), a
  jp next_script2_state

; Actor 7 takes off as the wobble comes round, with 32 steps of the high hop.
sm8_actor7_takes_off:
  ld a, (SM8_WOBBLE_PHASE)
  and a
  ret nz
  ld a, $20
  ld (w_actor6_motion_count), a
  ld bc, $1200
  call set_scene_actor7_state_b
  jp next_script2_state

sm8_actor7_hops:
  ld hl, w_scene_actor7
  ld de, hop_curve_high_end
  ld c, -1
  call motion_step
  and a
  ret nz
  ld bc, $0506
  call set_scene_actor7_state_b
  jp next_script2_state

sm8_actor7_walks_off:
  call move_actor7_left
  cp $50
  ret nz
  ld bc, $0000
  call set_scene_actor7_state_b
  jp next_script2_state

sm8_actor1_hops:
  ld a, (SM8_WOBBLE_PHASE)
  and a
  ret nz
  ld a, $0F
  ld (w_actor_hop_1), a
  ld bc, $0800
  call set_scene_actor1_state_d
  ld bc, $0100
  call set_scene_actor4_state_e
  jp next_script2_state

sm8_actor2_hops:
  ld a, (w_script2_timer)
  cp 24
  ret nz
  ld a, $0F
  ld (w_actor_hop_2), a
  ld bc, $0800
  call set_scene_actor2_state_d
  ld bc, $0100
  call set_scene_actor5_state_b
  jp next_script2_state

sm8_actor1_lands:
  ld a, (w_actor_hop_1)
  and a
  ret nz
  ld bc, $0E08
  call set_scene_actor1_state_d
  jp next_script2_state

sm8_actor2_lands:
  call move_actor1_left
  ld a, (w_actor_hop_2)
  and a
  ret nz
  ld bc, $0E08
  call set_scene_actor2_state_d
  jp next_script2_state

sm8_actor3_hops:
  call move_actor1_left
  call move_actor2_left
  ld a, (w_script2_timer)
  cp 48
  ret c
  ld a, (SM8_WOBBLE_PHASE)
  and a
  ret nz
  ld a, $0D
  ld (w_actor_hop_3), a
  ld bc, $0800
  call set_scene_actor3_state_d
  ld bc, $0100
  call set_scene_actor6_state
  jp next_script2_state

sm8_actor3_lands:
  call move_actor1_left
  call move_actor2_left
  ld a, (w_actor_hop_3)
  and a
  ret nz
  ld bc, $0E08
  call set_scene_actor3_state_d
  jp next_script2_state

; Both on one frame: actor 3 at $A0 or more, the wobble at phase 8.
sm8_pair_leaves:
  call move_actor1_left
  call move_actor2_left
  call move_actor3_left
  cp $A0
  ret c
  ld a, (SM8_WOBBLE_PHASE)
  cp 8
  ret nz
  xor a
  ld (w_player_hop), a
  ld bc, $0000
  call set_scene_actor1_state_d
  ld bc, $0000
  call set_scene_actor2_state_d
  jp next_script2_state

sm8_figure_sinks:
  ld hl, SM8_FIGURE_Y
  call increment_position_byte_on_even_ticks_reading
  call move_actor3_left
  cp $58
  ret nz
  ld b, 0
  ld c, 0
  call set_scene_actor3_state_d
  jp next_script2_state

; The last step of each scene.
sm8_end_scene macro
  xor a
  ld (w_scene_busy), a
  ld (w_script2_state), a
  ret
  endm

sm8_end_scene2:
  sm8_end_scene
