; The scripts of the opening's scenes 4 to 7, run once a frame by the
; scenes' action steps before the actors are moved and drawn.
;
; Scene 4: actor 3 is switched on after 96 frames; 176 frames later the scene
; ends. Scene 5: after a sound actor 1 comes in from the left edge, makes
; three arcs with a landing sound after each, walks on, and plays two
; animations with a hop between them; the scene ends 256 frames after the
; second. Scene 6: actors 4 and 5 start animating, actor 2 takes off up and
; to the left while actor 1 makes a short run-up and takes off after it; the
; scene ends 176 frames after actor 2 has passed X $60. Scene 7 lasts 256
; frames.

SFX_OPENING_SCENE5_START equ $1A
SFX_OPENING_LANDING equ $47

; Actor 1's X moved by ADD until it is TARGET; then its motion counter is
; STEPS and script 2 moves on (18 bytes).
opening_walk_actor1_until macro add, target, steps
  ld hl, w_scene_actor1 + 1
  call add
  ld a, (hl)
  cp target
  ret nz
  ld a, steps
  ld (w_scene_actor1 - 1), a
  jp next_script2_state
  endm

; One step of actor 1's arc along the Y table ending at TABLE_END, X moved by
; DX; the landing sound with the last step, after which the caller goes on.
opening_scene5_arc macro table_end, dx
  ld hl, w_scene_actor1
  ld de, table_end
  ld c, dx
  call motion_step
  and a
  ret nz
  opening_request_sfx SFX_OPENING_LANDING
  endm

  org $5692
run_opening_scene5_script:
  script2_dispatch
  dw wait_script2_64_frames, opening_scene5_sound, opening_scene5_walk_in
  dw opening_scene5_first_arc, opening_scene5_second_arc, opening_scene5_third_arc
  dw opening_scene5_walk_on, wait_script2_32_frames, opening_scene5_first_animation
  dw wait_script2_64_frames, opening_scene5_hop, wait_script2_32_frames
  dw opening_scene5_second_animation, opening_scene5_wait_for_wrap, end_opening_scene

opening_scene5_sound:
  opening_request_sfx SFX_OPENING_SCENE5_START
  jp next_script2_state

; Two pixels a frame: from an even X only does it meet $18.
opening_scene5_walk_in:
  opening_walk_actor1_until add_2_to_byte, $18, opening_first_arc_end - opening_first_arc

opening_scene5_first_arc:
  opening_scene5_arc opening_first_arc_end, 2
  ld a, opening_second_arc_end - opening_second_arc
  ld (w_scene_actor1 - 1), a
  jp next_script2_state

opening_scene5_second_arc:
  opening_scene5_arc opening_second_arc_end, 1
  ld a, opening_third_arc_end - opening_third_arc
  ld (w_scene_actor1 - 1), a
  jp next_script2_state

opening_scene5_third_arc:
  opening_scene5_arc opening_third_arc_end, 1
  jp next_script2_state

opening_scene5_walk_on:
  opening_walk_actor1_until add_1_to_byte, $88, opening_scene5_hop_steps_end - opening_scene5_hop_steps

opening_scene5_first_animation:
  opening_set_actor_and_advance set_scene_actor1_state_c, 4, 4

; The hop in place; halfway through actor 1 holds still.
opening_scene5_hop:
  ld hl, w_scene_actor1
  ld de, opening_scene5_hop_steps_end
  ld c, 0
  call motion_step
  cp 8
  call z, show_opening_scene5_actor1_still
  ld a, (w_scene_actor1 - 1)
  and a
  ret nz
  jp next_script2_state

show_opening_scene5_actor1_still:
  ld bc, 1 << 8
  jp set_scene_actor1_state_c

opening_scene5_second_animation:
  opening_set_actor_and_advance set_scene_actor1_state_c, 3, 4

; The timer comes back to 0 256 frames after the advance that cleared it.
opening_scene5_wait_for_wrap:
  ld a, (w_script2_timer)
  and a
  ret nz
  jp next_script2_state

; The byte at HL, two or one more; HL kept.
add_2_to_byte:
  inc (hl)
add_1_to_byte:
  inc (hl)
  ret

  org $5774
; Actor 1's Y steps in scene 5, read from the lowest address up by table end
; (synthetic): three arcs that land where they took off, 15, 26 and 18
; pixels high, and a hop of 8 in place.
opening_first_arc:
  db -3, -3, -2, -2, -2, -1, -1, -1, 0, 0
  db 0, 0, 1, 1, 1, 2, 2, 2, 3, 3
opening_first_arc_end:
opening_second_arc:
  db -4, -3, -3, -3, -2, -2, -2, -2, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0
  db 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4
opening_second_arc_end:
opening_third_arc:
  db -3, -3, -2, -2, -2, -2, -1, -1, -1, -1, 0, 0, 0, 0
  db 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3
opening_third_arc_end:
opening_scene5_hop_steps:
  db -2, -2, -1, -1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2
opening_scene5_hop_steps_end:

  org $59B9
run_opening_scene4_script:
  script2_dispatch
  dw wait_script2_96_frames, opening_scene4_actor3_on, wait_script2_176_frames, end_opening_scene

opening_scene4_actor3_on:
  opening_set_actor_and_advance set_scene_actor3_state_c, 1, 4

run_opening_scene6_script:
  script2_dispatch
  dw wait_script2_128_frames, opening_scene6_start, opening_scene6_run_up, opening_scene6_take_off
  dw wait_script2_176_frames, end_opening_scene6

; Actor 2 lifts off 2 pixels with its take-off phase at 2; actor 1's run-up
; counts its pairs' bytes.
opening_scene6_start:
  ld bc, 1 << 8 | 4
  call set_scene_actor4_state_c
  ld bc, 1 << 8 | 4
  call set_scene_actor5_state_a
  ld a, opening_run_up_end - opening_run_up
  ld (w_scene_actor1 - 1), a
  ld bc, 5 << 8 | 6
  call set_scene_actor2_state_b
  ld a, 2
  ld (w_scene_actor2 - 1), a
  ld a, (w_scene_actor2)
  sub 2
  ld (w_scene_actor2), a
  jp next_script2_state

opening_scene6_run_up:
  call take_off_scene_actor2
  ld a, (w_scene_actor1 - 1)
  ld hl, w_scene_actor1
  ld de, opening_run_up_end
  call move_by_delta_pair
  ld (w_scene_actor1 - 1), a
  and a
  ret nz
  ld bc, 5 << 8 | 6
  call set_scene_actor1_state_b
  xor a
  ld (w_scene_actor1 - 1), a
  jp next_script2_state

; Actor 1's run-up, (dY, dX) pairs (synthetic): four steps of one pixel left,
; two of two, and two that lift it off by a pixel each.
opening_run_up:
  db 0, -1, 0, -1, 0, -1, 0, -1, 0, -2, 0, -2, -1, -2, -1, -2
opening_run_up_end:

; Both take off; on once actor 2's X is below $60 (it loses 2 a frame).
opening_scene6_take_off:
  call take_off_scene_actor2
  call take_off_scene_actor1
  ld a, (w_scene_actor2 + 1)
  cp $60
  ret nc
  jp next_script2_state

; The script's state stays; the next scene's set-up clears it.
end_opening_scene6:
  xor a
  ld (w_scene_busy), a
  ret

; Scene 7 counts script 1's timer and ends when it wraps to 0.
run_opening_scene7_timer:
  ld a, (w_script_timer)
  inc a
  ld (w_script_timer), a
  ret nz
  ld (w_scene_busy), a
  ld (w_script_state), a
  ret
