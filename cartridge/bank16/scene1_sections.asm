; Scene 1's two sections: the first shakes the view while it scrolls up, the
; second starts four figures, lets two rise and vanish at the top, hides the
; four two at a time while a background object moves down a row each time,
; walks the player figure out to the left and in from the right, and brings
; two figures down to fixed heights.

SCENE1_PATCH_LIST_LENGTH equ 13

; Section 1's frame: the shake script, then the end with a change of screen.
  org $4EED
scene1_section_1:
  call scene1_shake_script
  jp end_section_with_screen

; Section 2's frame: the script, the player figure, the four figures of the
; screen, actor 3 held by the player figure, actor 6, actor 0 with its trail
; while it is shown, then the end without a change of screen.
scene1_section_2:
  call scene1_section_2_script
  call run_scene_player
  call scene_actor1_stepper
  call scene_actor7_stepper
  call scene_actor8_stepper
  call scene_actor9_stepper
  call hold_actor3_by_player
  call scene_actor6_walker
  ld a, (w_scene_actor_0 + SCENE_REC_STATE)
  and a
  call nz, draw_actor0_with_trail
  jp end_section_without_screen

scene1_section_2_script:
  scene_script_head
  dw scene_script_wait_40, scene1_start_actor1, scene1_start_actor9, scene1_start_actor8
  dw scene1_start_actor7, scene_script_wait_40, scene1_place_risers, scene1_rise_and_vanish
  dw scene_script_wait_20, scene1_hide_actors_1_and_7, scene_script_wait_40, scene1_hide_actors_8_and_9
  dw scene_script_wait_40, scene1_player_walks_out, scene1_walk_left_out, scene_script_wait_40
  dw scene1_place_descenders, scene_descend_actors_0_and_6, scene_descend_actor0, scene_script_wait_40
  dw scene1_player_walks_in, scene1_walk_left_in, scene_script_wait_40, end_scene_script

; The actor of SETTER in state 1 from sequence position 8, then the script's
; next state (9 bytes).
scene1_start_actor macro setter
  ld bc, $0108
  call setter
  jp next_scene_script_state
  endm

; Once the script's frame counter has reached WAIT, the same (15 bytes).
scene1_start_actor_after macro wait, setter
  ld a, (w_script_timer)
  cp wait
  ret c
  scene1_start_actor setter
  endm

scene1_start_actor1:
  scene1_start_actor set_scene_actor1_stepper
scene1_start_actor9:
  scene1_start_actor_after $0A, set_scene_actor9_stepper
scene1_start_actor8:
  scene1_start_actor_after $08, set_scene_actor8_stepper
scene1_start_actor7:
  scene1_start_actor_after $0A, set_scene_actor7_stepper

; Actor 6 at (Y6, X6) and actor 0 at (Y0, X0), both in state 2 from
; position 8, then the script's next state (31 bytes).
scene1_place_pair macro y6, x6, y0, x0
  ld bc, $0208
  call set_scene_actor6_walker
  scene_actor_at w_scene_actor_6, y6, x6
  ld bc, $0208
  call set_scene_actor0_walker
  scene_actor_at w_scene_actor_0, y0, x0
  jp next_scene_script_state
  endm

scene1_place_risers:
  scene1_place_pair $20, $D4, $30, $D8

; Actors 6 and 0 rise and drift left; at y $18 each goes behind the
; background (monochrome model), and at y $08 both are hidden. The frame
; actor 0 reads $18 makes no end test.
scene1_rise_and_vanish:
  ld hl, w_scene_actor_6
  call move_scene_up_left_slowly
  cp $18
  call z, scene1_behind_background
  ld hl, w_scene_actor_0
  call move_scene_up_left_slowly
  cp $18
  jp z, scene1_behind_background
  cp $08
  ret nz
  ld bc, 0
  call set_scene_actor6_walker
  ld bc, 0
  call set_scene_actor0_walker
  jp next_scene_script_state

; The record at HL behind the background, on the monochrome model only.
scene1_behind_background:
  ldh a, (h_kqv_flag)
  and a
  ret nz
  ld de, SCENE_REC_ATTR
  add hl, de
  set 7, (hl)
  ret

; Two actors hidden through SETTER1 and SETTER2 and the patch list at LIST
; queued for the next VBlank, then the script's next state (30 bytes).
scene1_hide_pair macro setter1, setter2, list
  ld bc, 0
  call setter1
  call setter2
  ld a, 1
  ld (w_vram_queue), a
  ld hl, list
  ld de, w_vram_queue + 1
  ld b, SCENE1_PATCH_LIST_LENGTH
  call copy_short
  jp next_scene_script_state
  ds 2, 0                     ; unused
  endm

scene1_hide_actors_1_and_7:
  scene1_hide_pair set_scene_actor1_stepper, set_scene_actor7_stepper, scene1_object_down_1

; The two-tile object one row down: cleared cells above it (tile $0E), its
; tiles $30 and $31 a row lower; (VRAM high, low, tile) triples, then $80.
scene1_object_down_1:
  db $98, $9A, $0E, $98, $9B, $0E, $98, $BA, $30, $98, $BB, $31, $80

scene1_hide_actors_8_and_9:
  scene1_hide_pair set_scene_actor8_stepper, set_scene_actor9_stepper, scene1_object_down_2

scene1_object_down_2:
  db $98, $BA, $0E, $98, $BB, $0E, $98, $DA, $30, $98, $DB, $31, $80

; The player figure at the left and actor 3 held in its hand, then it walks.
scene1_player_walks_out:
  scene_player_at $48, $20
  ld bc, $0100
  call set_scene_actor3_stills
; The walking animation, then the script's next state.
scene1_player_walks_in:
  ld bc, $2308
  jp start_player_animation

; Two pixels left a frame; the rest of the state once x reads STOP.
scene1_walk_left_until macro stop
  call move_scene_player_left_2
  cp stop
  ret nz
  endm

; Out at the left edge and round to x $B8, then it stands.
scene1_walk_left_out:
  scene1_walk_left_until $B8
  ld bc, $2100
  jp start_player_animation

scene1_place_descenders:
  scene1_place_pair $08, $A0, $F8, $A8

; In to x $38: actor 3 hidden, the player figure gone.
scene1_walk_left_in:
  scene1_walk_left_until $38
  ld bc, 0
  call set_scene_actor3_stills
  ld bc, 0
  jp start_player_animation

; Section 1's script: the view's shakes each frame, then its state.
  org $5086
scene1_shake_script:
  call wobble_scene_view_x
  call wobble_scene_view_y
  scene_script_head
  dw scene_script_wait_40, start_scene_shake, scene_script_wait_40, scene1_scroll_up_to_e2
  dw scene1_shake_wait_78, end_scene_script

; Both shakes on from phase 0, the view one up and one right.
start_scene_shake:
  ld hl, w_shake_flags
  set 0, (hl)
  set 1, (hl)
  ld hl, h_scroll_y
  dec (hl)
  ld hl, h_scroll_x
  inc (hl)
  xor a
  ld (w_shake_phase_x), a
  ld (w_shake_phase_y), a
  jp next_scene_script_state

; The view one up every 2nd frame, until it reads $E2.
scene1_scroll_up_to_e2:
  ldh a, (h_frame_tick)
  and 1
  ret nz
  ld hl, h_scroll_y
  dec (hl)
  ld a, (hl)
  cp $E2
  ret nz
  jp next_scene_script_state

scene1_shake_wait_78:
  scene_script_wait_until $78
