; The scripts of the opening's scenes 2 and 3, run once a frame by the
; scenes' action steps before the actors are moved and drawn.
;
; Scene 2: actor 1 walks in from the right and stops; the stack of three
; objects (actor 4) rises while actor 1 creeps left under it, then drifts
; right and down onto actor 1's head; both hop, the stack lands on actor 1
; and rides on it as it walks off to the right.
;
; Scene 3: actor 1 walks in and stops, then three times backs up, runs left
; and hops forward; each hop raises an event bit in w_scene_busy (bits 1, 2,
; 3), to which the reaction script answers with a sound, actor 2's one-shot
; animation and a new animation of actor 3. A reaction clears every event
; bit when it ends. After the third hop actor 1 hops in place and walks off,
; and the scene ends once the last reaction is over.

OPENING_SCENE3_EVENTS equ $0E     ; the event bits of w_scene_busy
OPENING_STACK_STEPS equ $12       ; the stack's hop onto actor 1
SFX_OPENING_REACTION equ $54

; Script 2 moves on once hop program PROGRAM has been given to actor 1 (8 bytes).
opening_start_actor1_hop macro program
  ld a, program
  ld (w_actor_hop_1), a
  jp next_script2_state
  endm

; The event bit BIT raised, then script 2's next state (8 bytes).
opening_scene3_event macro bit
  ld hl, w_scene_busy
  set bit, (hl)
  jp next_script2_state
  endm

  org $57D8
run_opening_scene3_script:
  call run_opening_scene3_reaction
  script2_dispatch
  dw wait_script2_64_frames, opening_scene3_walk_in, opening_scene3_stop
  dw wait_script2_64_frames, opening_scene3_back_up
  dw wait_script2_64_frames, opening_scene3_run_and_hop, opening_scene3_first_event, opening_scene3_land
  dw wait_script2_64_frames, opening_scene3_back_up
  dw wait_script2_64_frames, opening_scene3_run_and_hop, opening_scene3_second_event, opening_scene3_land
  dw wait_script2_64_frames, opening_scene3_back_up
  dw wait_script2_64_frames, opening_scene3_run_and_hop, opening_scene3_third_event, opening_scene3_land
  dw wait_script2_32_frames, opening_scene3_hop_in_place, opening_scene3_wait_for_landing
  dw wait_script2_32_frames, opening_scene3_turn_right, opening_scene3_walk_off
  dw opening_scene3_end

opening_scene3_walk_in:
  opening_set_actor_and_advance set_scene_actor1_state_d, 2, 8

opening_scene3_stop:
  opening_move_actor1_until move_actor1_left_slowly, $90
  opening_set_actor_and_advance set_scene_actor1_state_d, 1, 0

opening_scene3_back_up:
  opening_set_actor_and_advance set_scene_actor1_state_d, 3, 8

; Two pixels a frame, from the X the last hop (24 pixels right) left.
opening_scene3_run_and_hop:
  opening_move_actor1_until move_actor1_left_fast, $80
  ld a, 5
  ld (w_actor_hop_1), a
  opening_set_actor_and_advance set_scene_actor1_state_d, 8, 0

opening_scene3_first_event:
  opening_scene3_event 1

opening_scene3_land:
  ld a, (w_actor_hop_1)
  and a
  ret nz
  opening_set_actor_and_advance set_scene_actor1_state_d, 1, 0

opening_scene3_second_event:
  opening_scene3_event 2

opening_scene3_third_event:
  opening_scene3_event 3

opening_scene3_hop_in_place:
  opening_start_actor1_hop 9

opening_scene3_wait_for_landing:
  ld a, (w_actor_hop_1)
  and a
  ret nz
  jp next_script2_state

opening_scene3_turn_right:
  opening_set_actor_and_advance set_scene_actor1_state_d, 6, 8

; Actor 1 stays in sight at X $C0.
opening_scene3_walk_off:
  opening_move_actor1_until move_actor1_right_slowly, $C0
  jp next_script2_state

; The end waits while a reaction is pending or running.
opening_scene3_end:
  ld a, (w_scene_busy)
  and OPENING_SCENE3_EVENTS
  ret nz
  jp end_opening_scene

; The reaction to an event: only while an event bit is set.
run_opening_scene3_reaction:
  ld a, (w_scene_busy)
  and OPENING_SCENE3_EVENTS
  ret z
  ld a, (w_script3_state)
  rst $28
  dw opening_reaction_start, opening_reaction_answer, opening_reaction_end

opening_reaction_start:
  opening_request_sfx SFX_OPENING_REACTION
  ld bc, 1 << 8 | 6
  call set_scene_actor2_state_c
  jp next_script3_state

; Once actor 2's one-shot sequence is over: actor 3 takes 1/8 after the
; first hop, 2/8 after the third, and keeps its animation after the second.
opening_reaction_answer:
  ld a, (w_scene_actor2 + 4)
  and a
  ret nz
  ld a, (w_scene_busy)
  bit 2, a
  jr nz, .answered
  bit 3, a
  jr z, .first_hop
  ld bc, 2 << 8 | 8
  jr .set
.first_hop:
  ld bc, 1 << 8 | 8
.set:
  call set_scene_actor3_state_b
.answered:
  jp next_script3_state

; Every event bit cleared, so that one raised meanwhile is dropped.
opening_reaction_end:
  ld a, (w_scene_busy)
  and 1
  ld (w_scene_busy), a
  xor a
  ld (w_script3_state), a
  ret

  org $58ED
run_opening_scene2_script:
  script2_dispatch
  dw wait_script2_64_frames, opening_scene2_walk_in, opening_scene2_stop
  dw wait_script2_64_frames, opening_scene2_creep, opening_scene2_stack_rises, opening_scene2_stack_drifts
  dw wait_script2_32_frames, opening_scene2_hop, opening_scene2_stack_hops
  dw wait_script2_32_frames, opening_scene2_turn_right, opening_scene2_walk_off
  dw wait_script2_64_frames, end_opening_scene

opening_scene2_walk_in:
  opening_set_actor_and_advance set_scene_actor1_state_d, 2, 8

opening_scene2_stop:
  opening_move_actor1_until move_actor1_left_slowly, $50
  opening_set_actor_and_advance set_scene_actor1_state_d, 1, 0

opening_scene2_creep:
  opening_set_actor_and_advance set_scene_actor1_state_d, 2, 8

; Actor 1 and the stack both move every fourth frame, in step.
opening_scene2_stack_rises:
  call move_actor1_left_slowest
  ld hl, w_scene_actor4
  call decrement_position_byte_every_4th_tick
  ld a, (hl)
  cp $40
  ret nz
  jp next_script2_state

; The stack drifts right as actor 1 creeps left, and sinks a little, until
; it stands over actor 1's head.
opening_scene2_stack_drifts:
  ld hl, w_scene_actor4 + 1
  call nudge_right_then_down
  opening_move_actor1_until move_actor1_left_slowest, $38
  ld bc, 1 << 8
  call set_scene_actor1_state_d
  ld a, OPENING_STACK_STEPS
  ld (w_scene_actor4 - 1), a
  jp next_script2_state

opening_scene2_hop:
  opening_start_actor1_hop 9

; The stack's hop, a step every second frame; once it has landed it rides on
; actor 1.
opening_scene2_stack_hops:
  ldh a, (h_frame_tick)
  bit 0, a
  call nz, step_opening_stack
  ld hl, w_scene_actor4 - 1
  ld a, (hl)
  and a
  ret nz
  ld a, 1
  ld (w_actor_follow_1), a
  jp next_script2_state

step_opening_stack:
  ld hl, w_scene_actor4
  ld de, opening_stack_steps_end
  ld c, 0
  call motion_step
  ret

; The stack's Y steps: up 8 and back down onto actor 1's head, where it
; stood (synthetic).
opening_stack_steps:
  db -2, -2, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2
opening_stack_steps_end:

opening_scene2_turn_right:
  opening_set_actor_and_advance set_scene_actor1_state_d, 6, 8

opening_scene2_walk_off:
  opening_move_actor1_until move_actor1_right_slowly, $C0
  opening_set_actor_and_advance set_scene_actor1_state_d, 0, 0

; The end of a scene: the frame end finds w_scene_busy 0 in this frame.
end_opening_scene:
  xor a
  ld (w_scene_busy), a
  ld (w_script2_state), a
  ret
