; The actor scripts of the new game's first scene, each run while its bit of
; w_scene_busy is set: bit 0 the first part (actors 1 and 2 walk in, wait for
; actor 3, hop twice and walk off), bit 1 actor 3's part, which hands control
; back and forth with the first by that bit, and bit 2 the closing part
; (actors 1 and 2 float down into new places and bounce there). Each script
; counts its timer before it dispatches on its state. Position tests compare
; for equality.

ACTOR1_BOUNCE_PAIRS equ 40
ACTOR2_BOUNCE_PAIRS equ 16

; The first part, on w_script2_state.
  org $53A4
run_first_scene_script:
  script2_dispatch
  dw wait_script2_96_frames, walk_in_first_scene_pair, wait_for_actor3_part
  dw wait_script2_32_frames, start_first_scene_pair_hops, wait_for_first_scene_pair_hop
  dw wait_script2_32_frames, wake_actor3_part, wait_for_actor3_part
  dw wait_script2_32_frames, start_first_scene_pair_high_hops, wait_for_first_scene_pair_hop
  dw wait_script2_32_frames, start_first_scene_pair_walk_off, walk_off_first_scene_pair
  dw end_first_scene_first_part

; Actors 1 and 2 walk right on even ticks; at actor 1's X $B0 both stand and
; actor 3's part starts.
walk_in_first_scene_pair:
  call move_actor2_right_slowly
  call move_actor1_right_slowly
  cp $B0
  ret nz
  ld hl, w_scene_busy
  set 1, (hl)
  ld bc, $0500
  call set_scene_actor1_state_d
  ld bc, $0500
  call set_scene_actor2_state_d
  jp next_script2_state

wait_for_actor3_part:
  ld a, (w_scene_busy)
  bit 1, a
  ret nz
  jp next_script2_state

start_first_scene_pair_hops:
  ld a, 7
  ld (w_actor_hop_1), a
  ld (w_actor_hop_2), a
  jp next_script2_state

wait_for_first_scene_pair_hop:
  ld a, (w_actor_hop_2)
  and a
  ret nz
  jp next_script2_state

wake_actor3_part:
  ld hl, w_scene_busy
  set 1, (hl)
  jp next_script2_state

start_first_scene_pair_high_hops:
  ld a, 9
  ld (w_actor_hop_1), a
  ld (w_actor_hop_2), a
  jp next_script2_state

start_first_scene_pair_walk_off:
  ld bc, $0608
  call set_scene_actor1_state_d
  ld bc, $0608
  call set_scene_actor2_state_d
  jp next_script2_state

; Both walk off to the right and hide at X $D0, actor 1 first; actor 3's
; part wakes as actor 1 goes (again while actor 1 stays at $D0).
walk_off_first_scene_pair:
  call move_actor1_right_slowly
  cp $D0
  call z, hide_first_scene_actor1
  call move_actor2_right_slowly
  cp $D0
  ret nz
  ld bc, 0
  call set_scene_actor2_state_d
  jp next_script2_state

hide_first_scene_actor1:
  ld bc, 0
  call set_scene_actor1_state_d
  ld hl, w_scene_busy
  set 1, (hl)
  ret

; The first part ends; the closing part starts later from state 0.
end_first_scene_first_part:
  ld hl, w_scene_busy
  res 0, (hl)
  xor a
  ld (w_script2_timer), a
  ld (w_script2_state), a
  ret

; Actor 3's part, on w_script4_state.
run_first_scene_actor3_script:
  ld hl, w_script4_timer
  inc (hl)
  ld a, (w_script4_state)
  rst $28
  dw walk_in_first_scene_actor3, wait_for_actor3_landing, hand_back_after_actor3_landing
  dw start_actor3_hop, hand_back_after_actor3_hop, start_actor3_high_hop
  dw wait_for_actor3_high_hop, start_actor3_small_hop, stand_actor3_after_hop
  dw start_actor3_walk_off, walk_off_first_scene_actor3, hide_first_scene_actor3
  dw end_first_scene_actor3_part

; Actor 3 walks right a pixel a frame and hops in at X $88.
walk_in_first_scene_actor3:
  call move_actor3_right
  cp $88
  ret nz
  ld a, 3
  ld (w_actor_hop_3), a
  call request_effect_c8
  ld bc, $0D00
  call set_scene_actor3_state_d
  jp next_script4_state

wait_for_actor3_landing:
  ld a, (w_actor_hop_3)
  and a
  ret nz
  jp next_script4_state

hand_back_after_actor3_landing:
  ld a, (w_script4_timer)
  cp 8
  ret nz
  ld hl, w_scene_busy
  res 1, (hl)
  ld bc, $0500
  call set_scene_actor3_state_d
  jp next_script4_state

start_actor3_hop:
  ld a, 7
  ld (w_actor_hop_3), a
  jp next_script4_state

hand_back_after_actor3_hop:
  ld a, (w_actor_hop_3)
  and a
  ret nz
  ld hl, w_scene_busy
  res 1, (hl)
  jp next_script4_state

start_actor3_high_hop:
  ld a, 9
  ld (w_actor_hop_3), a
  jp next_script4_state

wait_for_actor3_high_hop:
  ld a, (w_actor_hop_3)
  and a
  ret nz
  jp next_script4_state

start_actor3_small_hop:
  ld a, (w_script4_timer)
  cp $10
  ret nz
  ld a, 1
  ld (w_actor_hop_3), a
  ld bc, $0D00
  call set_scene_actor3_state_d
  jp next_script4_state

stand_actor3_after_hop:
  ld a, (w_actor_hop_3)
  and a
  ret nz
  ld bc, $0500
  call set_scene_actor3_state_d
  jp next_script4_state

start_actor3_walk_off:
  ld a, (w_script4_timer)
  cp $10
  ret nz
  ld bc, $0F08
  call set_scene_actor3_state_d
  jp next_script4_state

; Actor 3 walks off; passing X $A8 it starts the closing part, at $D0 it
; stands.
walk_off_first_scene_actor3:
  call move_actor3_right
  cp $A8
  call z, start_first_scene_closing
  ld a, (w_scene_actor3 + 1)
  cp $D0
  ret nz
  ld bc, $0500
  call set_scene_actor3_state_d
  jp next_script4_state

; The closing part: actors 1 and 2 high up in new places, floating, also
; animated through their second handlers; on the colour model both take
; sprite palette 1.
start_first_scene_closing:
  ld hl, w_scene_busy
  set 2, (hl)
  ld a, 1
  ld (w_scene_alt_handlers), a
  ld bc, $0206
  call set_scene_actor1_state_b
  ld bc, $0106
  call set_scene_actor2_state_b
  ld a, $24
  ld (w_scene_actor1), a
  ld a, $61
  ld (w_scene_actor1 + 1), a
  ld a, $21
  ld (w_scene_actor2), a
  ld a, $11
  ld (w_scene_actor2 + 1), a
  ldh a, (h_kqv_flag)
  and a
  jr z, .motion_counters
  ld hl, w_scene_actor1 + 3
  ld a, (hl)
  and $F8
  or 1
  ld (hl), a
  ld hl, w_scene_actor2 + 3
  ld a, (hl)
  and $F8
  or 1
  ld (hl), a
.motion_counters:
  xor a
  ld (w_scene_actor1 - 1), a
  ld (w_scene_actor2 - 1), a
  ret

hide_first_scene_actor3:
  ld a, (w_script4_timer)
  cp $10
  ret c
  ld bc, 0
  call set_scene_actor3_state_d
  jp next_script4_state

; Actor 3's part ends; its timer keeps counting from where it is.
end_first_scene_actor3_part:
  ld hl, w_scene_busy
  res 1, (hl)
  xor a
  ld (w_script4_state), a
  ret

; The closing part of actor 1, on w_script2_state again.
run_first_scene_closing_script:
  script2_dispatch
  dw sink_first_scene_actor1, wait_script2_64_frames, bounce_first_scene_actor1
  dw bounce_first_scene_actor1, bounce_first_scene_actor1, wait_script2_32_frames
  dw end_first_scene_closing

; Actor 1 floats down until it stands at Y $58.
sink_first_scene_actor1:
  call sink_scene_actor1
  ld a, (w_scene_actor1)
  cp $58
  ret nz
  ld a, ACTOR1_BOUNCE_PAIRS * 2
  ld (w_scene_actor1 - 1), a
  ld bc, $040C
  call set_scene_actor1_state_b
  jp next_script2_state

; On even ticks the record moves by the next (dY, dX) pair of the table
; ending at PAIRS_END, the record's motion counter counting down by 2; goes
; on after the call only once the counter is 0.
first_scene_pair_step macro record, pairs_end
  ld hl, h_frame_tick
  bit 0, (hl)
  ret nz
  ld a, (record - 1)
  ld hl, record
  ld de, pairs_end
  call move_by_delta_pair
  ld (record - 1), a
  and a
  ret nz
  endm

; One pass of actor 1's bounces, the counter set again for the next.
bounce_first_scene_actor1:
  first_scene_pair_step w_scene_actor1, end_first_scene_closing
  ld a, ACTOR1_BOUNCE_PAIRS * 2
  ld (w_scene_actor1 - 1), a
  jp next_script2_state

; Actor 1's bounces, a pair every second frame: an arc of 20 steps 12 pixels
; high and 20 to the right, then one back to the left.
first_scene_bounce_arc macro dx
  db -2, dx, -2, dx, -2, dx, -1, dx, -1, dx, -1, dx, -1, dx, -1, dx, -1, dx, 0, dx
  db 0, dx, 1, dx, 1, dx, 1, dx, 1, dx, 1, dx, 1, dx, 2, dx, 2, dx, 2, dx
  endm
first_scene_actor1_bounce_pairs:
  first_scene_bounce_arc 1
  first_scene_bounce_arc -1

end_first_scene_closing:
  ld hl, w_scene_busy
  res 2, (hl)
  ret

; The closing part of actor 2, on w_script3_state.
run_first_scene_actor2_closing:
  ld hl, w_script3_timer
  inc (hl)
  ld a, (w_script3_state)
  rst $28
  dw wait_script3_64_frames, sink_first_scene_actor2, wait_script3_64_frames
  dw start_first_scene_actor2_bounce, bounce_first_scene_actor2, first_scene_actor2_rests

sink_first_scene_actor2:
  call sink_scene_actor2
  ld a, (w_scene_actor2)
  cp $58
  ret nz
  ld bc, $030C
  call set_scene_actor2_state_b
  jp next_script3_state

start_first_scene_actor2_bounce:
  ld bc, $0106
  call set_scene_actor2_state_b
  ld a, ACTOR2_BOUNCE_PAIRS * 2
  ld (w_scene_actor2 - 1), a
  jp next_script3_state

bounce_first_scene_actor2:
  first_scene_pair_step w_scene_actor2, first_scene_actor2_rests
  ld bc, $030C
  call set_scene_actor2_state_b
  jp next_script3_state

; Actor 2's bounce on the spot, a pair every second frame: 10 pixels up and
; down in 16 steps.
first_scene_actor2_bounce_pairs:
  db -3, 0, -2, 0, -2, 0, -1, 0, -1, 0, -1, 0, 0, 0, 0, 0
  db 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 2, 0, 2, 0, 3, 0

; The script rests here until the scene ends.
first_scene_actor2_rests:
  ret
