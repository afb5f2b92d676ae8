; Sub-mode 6's third scene: the player figure walks in while the background
; pans, the object on the right wobbles with a repeating sound, the figure
; double-jumps, the object drops, bounces and rolls away to the right, and
; the figure walks on and rests. Its script of 19 steps and the wobble.

FALL6_OBJECT_X equ w_scene_actor4 + 1
FALL6_OBJECT_FLOOR equ $5D
FALL6_WOBBLE_EFFECT equ $22
FALL6_LANDING_EFFECT equ $46
FALL6_ROLL_EFFECT equ $0B

; The figure's state B with sequence length C.
fall6_set_figure macro state_and_length
  ld bc, state_and_length
  call set_up_scene_player
  endm

  org $69B2
run_fall6_scene_script:
  ld hl, w_script_timer
  inc (hl)
  ld a, (w_script_state)
  rst $28
  dw wait_script_32_frames, start_fall6_figure_walk, walk_fall6_figure_in
  dw pan_fall6_with_figure, wait_script_64_frames, wobble_until_fall6_jump
  dw wobble_until_fall6_jump_ends, wobble_until_fall6_drop, drop_fall6_object
  dw bounce_fall6_object, roll_fall6_object_away, wait_script_16_frames
  dw start_fall6_figure_walk_on, walk_fall6_figure_on, wait_script_16_frames
  dw start_fall6_figure_rest, wait_for_fall6_figure_rest, wait_script_64_frames
  dw end_fall6_scene

start_fall6_figure_walk:
  fall6_set_figure $0908
  jp next_script_state

; On once the figure, walking in from the right edge round, reaches X $10.
walk_fall6_figure_in:
  call move_player_x_right_by_2
  cp $10
  ret nz
  jp next_script_state

; The background pans with the figure, which so keeps its screen place.
pan_fall6_with_figure:
  call step_scroll_x_right_by_2
  call move_player_x_right_by_2
  cp $70
  ret nz
  fall6_set_figure $0100
  xor a
  ld (w_actor4_motion), a
  jp next_script_state

wobble_until_fall6_jump:
  call wobble_fall6_object
  ld a, (w_script_timer)
  cp $10
  ret c
  fall6_set_figure $0704
  ld a, 5
  ld (w_player_hop), a
  jp next_script_state

; The object's repeating sound, and its X swapped between $D1 and $CF every
; 8 calls, counted by its motion byte.
wobble_fall6_object:
  ld hl, w_scene_sound_countdown
  ld b, $10
  ld de, FALL6_WOBBLE_EFFECT
  call request_effect_every_b_frames
  ld a, (w_actor4_motion)
  ld b, a
  inc a
  ld (w_actor4_motion), a
  ld a, b
  and $0F
  ld c, $D1
  jr z, .place
  ld c, $CF
  cp 8
  ret nz
.place:
  ld a, c
  ld (FALL6_OBJECT_X), a
  ret

wobble_until_fall6_jump_ends:
  call wobble_fall6_object
  ld a, (w_player_hop)
  and a
  ret nz
  fall6_set_figure $0100
  jp next_script_state

; The object back at its place, its motion byte set to start the fall at
; speed 0 for two frames.
wobble_until_fall6_drop:
  call wobble_fall6_object
  ld a, (w_script_timer)
  cp $20
  ret c
  ld a, $D0
  ld (FALL6_OBJECT_X), a
  ld a, 6
  ld (w_actor4_motion), a
  jp next_script_state

; The object falls while it drifts right; it lands on its floor with a sound
; and its bounce counter set.
drop_fall6_object:
  ld hl, FALL6_OBJECT_X
  call increment_position_byte_on_even_ticks
  ld hl, w_scene_actor4
  call fall_scene_actor
  cp FALL6_OBJECT_FLOOR
  ret c
  ld (hl), FALL6_OBJECT_FLOOR
  xor a
  ld (h_sfx_request), a
  ld a, FALL6_LANDING_EFFECT
  ld (h_sfx_request + 1), a
  ld a, fall6_bounce_deltas_end - fall6_bounce_deltas
  ld (w_actor4_motion), a
  jp next_script_state

; One bounce delta a frame, no X motion from it; at the last the object
; starts its looping sequence.
bounce_fall6_object:
  ld hl, FALL6_OBJECT_X
  call increment_position_byte_on_even_ticks
  ld hl, w_scene_actor4
  ld de, fall6_bounce_deltas_end
  ld bc, 0
  call motion_step
  ret nz
  ld bc, $0210
  call set_scene_actor4_state_b
  jp next_script_state

; Y deltas read forwards: a bounce up 7 and back, then one up 3 and back.
fall6_bounce_deltas:
  db -1, -1, -1, -1, -1, -1, -1, 0, 0, 1, 1, 1, 1, 1, 1, 1
  db -1, -1, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1
fall6_bounce_deltas_end:

; The object rolls right with its own repeating sound until its X, passing
; $FF, is $20.
roll_fall6_object_away:
  ld hl, w_scene_sound_countdown
  ld b, 12
  ld de, FALL6_ROLL_EFFECT
  call request_effect_every_b_frames
  ld hl, FALL6_OBJECT_X
  call increment_position_byte_on_even_ticks
  ld a, (hl)
  cp $20
  ret nz
  jp next_script_state

start_fall6_figure_walk_on:
  fall6_set_figure $1908
  jp next_script_state

walk_fall6_figure_on:
  call move_player_x_right_by_2
  cp $C8
  ret c
  fall6_set_figure $0100
  jp next_script_state

start_fall6_figure_rest:
  fall6_set_figure $0F04
  jp next_script_state

; On once the figure's one-shot sequence has come to rest.
wait_for_fall6_figure_rest:
  ld a, (w_scene_player_anim_timer)
  and a
  ret nz
  jp next_script_state

end_fall6_scene:
  xor a
  ld (w_scene_busy), a
  ld (w_script_state), a
  ret
