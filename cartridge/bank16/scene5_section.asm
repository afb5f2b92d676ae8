; Scene 5's scripted screen: the view shakes while actors 7-9 start and
; four background cells change twice, actors 6, 0, 1 and 2 rise out at the
; top, actors 6 and 0 come down again, actors 3-5 run their motion, and the
; player figure jumps up and right, then plays two animations.

SCENE5_TILE_LIST_LENGTH equ 13

; The machine on STATE_BYTE for this frame, while it runs (7 bytes).
scene5_run_machine macro state_byte, machine
  ld a, (state_byte)
  and a
  call nz, machine
  endm

; Effect EFFECT requested (8 bytes).
scene5_sound macro effect
  ld hl, h_sfx_request
  ld (hl), 0
  inc hl
  ld (hl), effect
  endm

; The state's rest only once the script's frame counter has reached FRAMES
; (6 bytes).
scene5_wait macro frames
  ld a, (w_script_timer)
  cp frames
  ret c
  endm

; The next state only once the byte at ADDRESS is 0 (8 bytes).
scene5_wait_for_zero macro address
  ld a, (address)
  and a
  ret nz
  jp next_scene_script_state
  endm

; The section's frame: shakes and script, the motion machines, the player
; figure, the actors, then the end once the script is done.
  org $60DD
scene5_section:
  call scene5_script
  scene5_run_machine w_actor0_mover_state, run_actor0_motion
  scene5_run_machine w_actor1_mover_state, run_actor1_motion
  scene5_run_machine w_actor2_mover_state, run_actor2_motion
  scene5_run_machine w_actor6_mover_state, run_actor6_motion
  scene5_run_machine w_actor3_mover_state, run_actor3_motion
  scene5_run_machine w_actor4_mover_state, run_actor4_motion
  scene5_run_machine w_actor5_mover_state, run_actor5_motion
  call run_scene_player
  call scene_actor7_stepper
  call scene_actor8_stepper
  call scene_actor9_stepper
  call draw_actor0_with_trail
  call scene_actor1_walker_2f
  call scene_actor2_walker_2f
  call scene_actor5_still_2f
  call scene_actor4_still_2f
  call scene_actor3_still_2f
  call scene_actor6_walker
  jp end_section_without_screen

; The vertical shake only on frames the horizontal one runs and does not
; wrap to phase 0; then the script.
  org $6135
scene5_script:
  call wobble_scene_view_x
  call nz, wobble_scene_view_y
  scene_script_head
  dw scene_script_wait_40, start_scene_shake, scene_script_wait_20, scene1_start_actor9
  dw scene1_start_actor8, scene1_start_actor7, scene_script_wait_40, scene5_queue_tiles_1
  dw scene_script_wait_20, scene5_queue_tiles_2, scene5_stop_shake, scene5_raise_actor6
  dw scene5_raise_actor0, scene5_raise_actor1, scene5_raise_actor2, scene5_wait_for_actor2
  dw scene_script_wait_20, scene5_stop_actors_7_to_9, scene_script_wait_20, scene2_place_descenders
  dw scene5_descend_actors_0_and_6, scene5_descend_actor0, scene5_start_actor3, scene5_start_actor4
  dw scene5_start_actor5, scene5_wait_for_actor5, scene5_start_jump, scene5_jump
  dw scene5_second_animation, scene5_wait_for_animation, scene3_player_anim_32, scene5_wait_for_animation
  dw scene_script_wait_40, end_scene_script

; The tile list at LIST queued for the next VBlank, then the next state
; (18 bytes).
scene5_queue_tiles macro list
  ld hl, list
  ld de, w_vram_queue
  ld a, 1
  ld (de), a
  inc de
  ld b, SCENE5_TILE_LIST_LENGTH
  call copy_short
  jp next_scene_script_state
  endm

; Four cells of the background in one tile: (VRAM high, low, tile) triples,
; then $80.
scene5_tile_row macro high, low, tile
  db high, low, tile, high, low + 1, tile, high, low + 2, tile, high, low + 3, tile, $80
  endm

scene5_queue_tiles_1:
  scene5_queue_tiles scene5_tiles_1
scene5_tiles_1:
  scene5_tile_row $99, $24, $1F
scene5_queue_tiles_2:
  scene5_queue_tiles scene5_tiles_2
scene5_tiles_2:
  scene5_tile_row $99, $04, $FF

; The shake off and the view at x 0, y $E0.
scene5_stop_shake:
  scene5_wait $1E
  ld hl, w_shake_flags
  res 0, (hl)
  res 1, (hl)
  xor a
  ldh (h_scroll_x), a
  ld a, $E0
  ldh (h_scroll_y), a
  jp next_scene_script_state

; The rise machine on STATE_BYTE from START and the actor of SETTER in
; state 3 (11 bytes).
scene5_rise macro state_byte, start, setter
  ld a, start
  ld (state_byte), a
  ld bc, $0300
  call setter
  endm

; The first riser silences the effect of actors 7-9's routines.
scene5_raise_actor6:
  scene5_wait $3C
  ld a, 1
  ld (w_actor_sfx_mute), a
  scene5_rise w_actor6_mover_state, 1, set_scene_actor6_walker
.sound_5e:
  scene5_sound $5E
  jp next_scene_script_state

scene5_raise_actor0:
  scene5_wait $18
  scene5_rise w_actor0_mover_state, 7, set_scene_actor0_walker
  jp scene5_raise_actor6.sound_5e
scene5_raise_actor1:
  scene5_wait $10
  scene5_rise w_actor1_mover_state, 7, set_scene_actor1_walker_2f
  jp scene5_raise_actor6.sound_5e
scene5_raise_actor2:
  scene5_wait $10
  scene5_rise w_actor2_mover_state, 7, set_scene_actor2_walker_2f
  jp scene5_raise_actor6.sound_5e

scene5_wait_for_actor2:
  scene5_wait_for_zero w_actor2_mover_state

scene5_stop_actors_7_to_9:
  ld bc, 0
  call set_scene_actor9_stepper
  ld bc, 0
  call set_scene_actor8_stepper
  ld bc, 0
  call set_scene_actor7_stepper
  jp next_scene_script_state

; Actors 0 and 6 down and left, each with effect $C9 on every frame it is
; at y $18 (that frame of actor 6 makes no end test); actor 6 hidden at y
; $44.
scene5_descend_actors_0_and_6:
  ld hl, w_scene_actor_0
  call move_scene_down_left
  cp $18
  call z, scene5_sound_c9
  ld hl, w_scene_actor_6
  call move_scene_down_left
  cp $18
  jp z, scene5_sound_c9
  cp $44
  ret nz
  ld bc, 0
  call set_scene_actor6_walker
  jp next_scene_script_state

scene5_sound_c9:
  scene5_sound $C9
  ret

; Actor 0 on down until y $40, then hidden.
scene5_descend_actor0:
  ld hl, w_scene_actor_0
  call move_scene_down_left
  cp $40
  ret nz
  ld bc, 0
  call set_scene_actor0_walker
  jp next_scene_script_state
  ds 1, 0                     ; unused

; The actor of SETTER in state 1 and its motion programme on STATE_BYTE
; from state 5 (11 bytes).
scene5_start_motion macro setter, state_byte
  ld bc, $0100
  call setter
  ld a, 5
  ld (state_byte), a
  endm

scene5_start_actor3:
  scene5_wait $5A
  scene5_start_motion set_scene_actor3_still_2f, w_actor3_mover_state
.sound_1a:
  scene5_sound $1A
  jp next_scene_script_state
scene5_start_actor4:
  scene5_wait $18
  scene5_start_motion set_scene_actor4_still_2f, w_actor4_mover_state
  jr scene5_start_actor3.sound_1a
scene5_start_actor5:
  scene5_wait $28
  scene5_start_motion set_scene_actor5_still_2f, w_actor5_mover_state
  jr scene5_start_actor3.sound_1a

scene5_wait_for_actor5:
  scene5_wait_for_zero w_actor5_mover_state

; The figure's crouch (animation 5 from 0, no advance) and its jump counter.
scene5_start_jump:
  scene5_wait $1E
  ld bc, $0500
  call set_up_scene_player
  ld a, $39
  ld (w_player_motion), a
  jp scene5_raise_actor6.sound_5e

; The jump up and right through the high arc, one byte a frame; at its end
; effect $11 and animation 1.
scene5_jump:
  ld c, 1
  ld de, scene_player_high_arc_steps + $39
  call move_scene_player_by_table
  ret nz
  scene5_sound $11
  ld bc, $0100
  jp start_player_animation
  ds 1, 0                     ; unused

scene5_second_animation:
  scene5_wait $3C
  ld bc, $0B04
  jp start_player_animation

scene5_wait_for_animation:
  scene5_wait_for_zero w_scene_player_anim_timer
