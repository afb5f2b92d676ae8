; Sub-mode 6, the scripts of its first two scenes. Scene 1: two actors walk
; in one behind the other, the second stopping below the figure; both hop,
; the figure gets on, and they carry it out. Scene 2: they carry it back in,
; hop, and at the top of actor 1's hop the figure leaps off to the left.

RIDE6_ACTOR1_Y equ w_scene_actor1
RIDE6_ACTOR1_X equ w_scene_actor1 + 1
RIDE6_HOP_TOP equ $0C                  ; actor 1's hop counter halfway up
RIDE6_LONG_JUMP equ 7                  ; the figure's hop of kind 4

; Actors 1 and 2 both to state B with sequence length C.
ride6_set_actors macro state_and_length
  ld bc, state_and_length
  call set_scene_actor1_state_d
  ld bc, state_and_length
  call set_scene_actor2_state_d
  endm

; Both hop machines to KIND.
ride6_start_hops macro kind
  ld a, kind
  ld (w_actor_hop_1), a
  ld (w_actor_hop_2), a
  endm

; Held while actor 1's hop runs (the wait restarts each such frame), then
; once WAIT frames have passed both actors to STATE_AND_LENGTH.
ride6_after_hop_1 macro wait, state_and_length
  ld a, (w_actor_hop_1)
  and a
  jr z, .landed
  xor a
  ld (w_script2_timer), a
  ret
.landed:
  ld a, (w_script2_timer)
  cp wait
  ret c
  ride6_set_actors state_and_length
  jp next_script2_state
  endm

; The last step: the scene ends.
ride6_end_scene macro
  xor a
  ld (w_scene_busy), a
  ld (w_script2_state), a
  ret
  endm

  org $6B0D
run_sub_mode6_scene2_script:
  script2_dispatch
  dw wait_script2_64_frames, ride6_walk_in, wait_script2_32_frames, ride6_start_first_hops
  dw ride6_leap_at_hop_top, ride6_first_hops_land, ride6_leap_ends, wait_script2_64_frames
  dw ride6_figure_turns, ride6_figure_turned, ride6_start_second_hops, ride6_second_hops_land
  dw wait_script2_16_frames, ride6_start_third_hops, ride6_third_hops_land, ride6_walk_out
  dw wait_script2_64_frames, ride6_scene2_ends

; Actor 2 from $C0 to $68, the first X below $69.
ride6_walk_in:
  call move_actor1_left_slowly
  call move_actor2_left_slowly
  cp $69
  ret nc
  ride6_set_actors $0100
  jp next_script2_state

ride6_start_first_hops:
  ride6_start_hops 1
  ride6_set_actors $0800
  jp next_script2_state

; The figure gets off and jumps from where it was placed last frame.
ride6_leap_at_hop_top:
  ld a, (w_actor0_motion_count)
  cp RIDE6_HOP_TOP
  ret nz
  xor a
  ld (w_scene_track_flag), a
  ld a, RIDE6_LONG_JUMP
  ld (w_player_hop), a
  jp next_script2_state

; Both hops began together with the same kind, so actor 1's end is both.
ride6_first_hops_land:
  ld a, (w_actor_hop_1)
  and a
  ret nz
  ride6_set_actors $0100
  jp next_script2_state

ride6_leap_ends:
  ld a, (w_player_hop)
  and a
  ret nz
  jp next_script2_state

ride6_figure_turns:
  ld bc, $2F04
  call set_up_scene_player
  jp next_script2_state

ride6_figure_turned:
  ld a, (w_script2_timer)
  cp $26
  ret c
  jp next_script2_state

ride6_start_second_hops:
  ride6_start_hops $0D
  ride6_set_actors $0C00
  ld bc, $2C04
  call set_up_scene_player
  jp next_script2_state

ride6_second_hops_land:
  ride6_after_hop_1 8, $0100

ride6_start_third_hops:
  ride6_start_hops 9
  jp next_script2_state

ride6_third_hops_land:
  ld a, (w_actor_hop_2)
  and a
  ret nz
  ride6_set_actors $0F08
  jp next_script2_state

ride6_walk_out:
  call move_actor1_right
  call move_actor2_right
  cp $B8
  ret c
  ride6_set_actors $0000
  jp next_script2_state

ride6_scene2_ends:
  ride6_end_scene

run_sub_mode6_scene1_script:
  script2_dispatch
  dw wait_script2_128_frames, ride6_hide_object, wait_script2_64_frames, ride6_start_walkers
  dw ride6_first_walker_in, wait_script2_32_frames, ride6_start_walkers, ride6_carrier_in
  dw ride6_second_walker_in, wait_script2_32_frames, ride6_start_pickup_hops, ride6_pickup_hops_land
  dw ride6_carry_out, wait_script2_32_frames, ride6_scene1_ends

ride6_hide_object:
  ld bc, $0000
  call set_scene_actor4_state_c
  jp next_script2_state

ride6_start_walkers:
  ride6_set_actors $0208
  jp next_script2_state

; Actor 1 walks in alone; at $90 actor 2 takes its place and actor 1 starts
; again from off the right edge, a second walker behind the first.
ride6_first_walker_in:
  call move_actor1_left_slowly
  cp $90
  ret nz
  ride6_set_actors $0100
  ld hl, RIDE6_ACTOR1_Y
  ld a, (hl+)
  ld (RIDE6_ACTOR2_Y), a
  ld a, (hl)
  ld (RIDE6_ACTOR2_X), a
  ld a, $58
  ld (RIDE6_ACTOR1_Y), a
  ld a, $C0
  ld (RIDE6_ACTOR1_X), a
  jp next_script2_state

; Actor 2 stops at $52, right below the figure.
ride6_carrier_in:
  call move_actor1_left_slowly
  call move_actor2_left_slowly
  cp $52
  ret nz
  ld bc, $0100
  call set_scene_actor2_state_d
  jp next_script2_state

ride6_second_walker_in:
  call move_actor1_left_slowly
  cp $6A
  ret nz
  ld bc, $0100
  call set_scene_actor1_state_d
  jp next_script2_state

ride6_start_pickup_hops:
  ride6_start_hops $0B
  ld a, 1
  ld (w_scene_track_flag), a
  jp next_script2_state

ride6_pickup_hops_land:
  ride6_after_hop_1 $40, $0608

ride6_carry_out:
  call move_actor1_right_slowly
  call move_actor2_right_slowly
  cp $B8
  ret c
  ride6_set_actors $0000
  jp next_script2_state

ride6_scene1_ends:
  ride6_end_scene
