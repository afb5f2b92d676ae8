; Scene 6's own steps: on each of its two screens the player figure walks in
; from the left and jumps; at the top of the jump two by two background cells
; change, a sound plays and the view shakes. After it, on the first screen
; actor 0 rises with a repeated sound while the view shakes, and the figure
; walks on; on the second actor 3 drops and bounces and the figure jumps
; once more. On the closing screen its third section sends the figure off to
; the left and starts the walker.

SCENE6_PATCH_LIST_LENGTH equ 13
SCENE6_JUMP_START equ 3
; The jump's step counter half-way up, where the background cells change.
SCENE6_JUMP_TOP equ $10

; The opening split with actor 0 drawn and the frame's unused sprites blanked.
  org $6356
scene6_opening:
  call split_opening
  call scene_actor0_scene6
  jp end_sprite_frame

; The first screen's frame: its script, the figures, then the end with a
; change of screen.
scene6_section_1:
  call scene6_first_screen_script
  call scene6_frame
  jp end_section_with_screen

; Each frame of both screens after the script: the jump machine while it
; runs, actor 3's motion machine while it runs, the shakes, the player
; figure and actors 0 and 3.
scene6_frame:
  ld a, (w_player_jump_state)
  and a
  call nz, w_farcall_snippets
  ld a, (w_actor3_mover_state)
  and a
  call nz, run_actor3_motion
  call wobble_scene_view_x
  call wobble_scene_view_y
  ld a, (w_shake_flags)
  bit 4, a
  call nz, jolt_scene_view
  call run_scene_player
  call scene_actor0_scene6
  jp scene_actor3_scene6

; The second screen's frame, then the end before the closing split.
scene6_section_2:
  call scene6_second_screen_script
  call scene6_frame
  jp end_section_without_screen

scene6_first_screen_script:
  scene_script_head
  dw scene_script_wait_40, scene6_start_walk, scene6_walk_in, scene_script_wait_20
  dw scene6_start_jump, scene6_jump_top_first, scene6_land, scene_script_wait_40
  dw scene6_start_vertical_shake, scene6_raise_actor0, scene_script_wait_20, scene6_start_walk
  dw scene6_walk_on, scene6_wait_10, scene6_animation_0f, scene6_wait_animation_end
  dw scene_script_wait_40, end_scene_script

; Player animation ANIM from sequence position POS, then the script's next
; state (6 bytes).
scene6_animation macro anim, pos
  ld bc, (anim << 8) | pos
  jp start_player_animation
  endm

; Two pixels right a frame; standing once x reads STOP (12 bytes). The test
; is for equality, so the walk from x $E8 wraps past $FE.
scene6_walk_right_until macro stop
  call move_scene_player_right_2
  cp stop
  ret nz
  scene6_animation 1, 0
  endm

; The sound effect EFFECT requested (7 bytes).
scene6_sound macro effect
  xor a
  ldh (h_sfx_request), a
  ld a, effect
  ldh (h_sfx_request + 1), a
  endm

; The 13-byte VRAM list at LIST queued for the next VBlank (16 bytes).
scene6_queue_patch macro list
  ld a, 1
  ld (w_vram_queue), a
  ld hl, list
  ld de, w_vram_queue + 1
  ld b, SCENE6_PATCH_LIST_LENGTH
  call copy_short
  endm

; Returns until the jump's step counter reads half-way (6 bytes). The jump
; machine sets the counter in the frame the jump starts, so no old count is
; seen; of the two frames at the half-way count the first acts.
scene6_return_until_jump_top macro
  ld a, (w_player_motion)
  cp SCENE6_JUMP_TOP
  ret nz
  endm

scene6_start_walk:
  scene6_animation 9, 8

scene6_walk_in:
  scene6_walk_right_until $28

; The jump started with its animation.
scene6_start_jump:
  ld a, SCENE6_JUMP_START
  ld (w_player_jump_state), a
  scene6_animation 5, 0

; At the jump's top: the cells changed, actor 0 shown, the crash sound and
; the damped shake from its first step.
scene6_jump_top_first:
  scene6_return_until_jump_top
  scene6_queue_patch scene6_cells_open
  ld bc, $0208
  call set_scene_actor0_scene6
  scene6_sound $5D
  ld a, $10
  ld (w_shake_flags), a
  xor a
  ld (w_shake_phase_x), a
  jp next_scene_script_state

; Tiles $52, $53 over $62, $63 at BG map $9844; (VRAM high, low, tile)
; triples, then $80.
scene6_cells_open:
  db $98, $44, $52, $98, $45, $53, $98, $64, $62, $98, $65, $63, $80

; Once the jump has ended, the figure stands.
scene6_land:
  ld a, (w_player_jump_state)
  and a
  ret nz
  scene6_animation 1, 0

scene6_start_vertical_shake:
  ld hl, w_shake_flags
  set 1, (hl)
  xor a
  ld (w_shake_phase_y), a
  jp next_scene_script_state

; Actor 0 one up every 8th frame with sound $45 every 4th, until y $20.
scene6_raise_actor0:
  ld hl, w_actor0_sound_timer
  ld de, $0045
  ld b, 4
  call request_sound_every
  ld a, (w_script_timer)
  and 7
  ret nz
  ld hl, w_scene_actor_0
  dec (hl)
  ld a, (hl)
  cp $20
  ret nz
  jp scene6_still_view

scene6_walk_on:
  scene6_walk_right_until $78

scene6_wait_10:
  scene_script_wait_until $10

scene6_animation_0f:
  scene6_animation $0F, 4

; Once the figure's one-shot animation has passed on.
scene6_wait_animation_end:
  ld a, (w_scene_player_anim_timer)
  and a
  ret nz
  jp next_scene_script_state

scene6_second_screen_script:
  scene_script_head
  dw scene_script_wait_40, scene6_start_walk, scene6_walk_in, scene_script_wait_20
  dw scene6_start_jump, scene6_jump_top_second, scene6_start_both_shakes, scene6_land
  dw scene_script_wait_40, scene6_still_view, scene_script_wait_20, scene6_drop_actor3
  dw scene6_wait_landing, scene6_wait_bounce_end, scene6_jump_again, scene6_land
  dw scene_script_wait_40, scene6_animation_0b, scene6_wait_animation_end, scene6_animation_32
  dw scene6_wait_animation_end, scene_script_wait_40, end_scene_script

scene6_jump_top_second:
  scene6_return_until_jump_top
  scene6_queue_patch scene6_cells_closed
  scene6_sound $5D
  jp next_scene_script_state

; Tiles $30, $31 over $40, $41 at the same cells.
scene6_cells_closed:
  db $98, $44, $30, $98, $45, $31, $98, $64, $40, $98, $65, $41, $80

scene6_start_both_shakes:
  ld hl, w_shake_flags
  set 0, (hl)
  set 1, (hl)
  xor a
  ld (w_shake_phase_y), a
  ld (w_shake_phase_x), a
  jp next_scene_script_state

; The shakes off and the view back at rest.
scene6_still_view:
  xor a
  ld (w_shake_flags), a
  ld a, $E0
  ldh (h_scroll_y), a
  xor a
  ldh (h_scroll_x), a
  jp next_scene_script_state

scene6_drop_actor3:
  ld a, 9
  ld (w_actor3_mover_state), a
  jp next_scene_script_state

; The landing value of actor 3's machine holds for one of its calls; the
; script runs before the machine, so it sees it the frame after.
scene6_wait_landing:
  ld a, (w_actor3_mover_state)
  cp $0A
  ret nz
  jr scene6_start_jolt

; Once the bounce is over the view is put back, then jolted again.
scene6_wait_bounce_end:
  ld a, (w_actor3_mover_state)
  and a
  ret nz
  ld a, $E0
  ldh (h_scroll_y), a
; The damped shake from its first step.
scene6_start_jolt:
  ld a, $10
  ld (w_shake_flags), a
  xor a
  ld (w_shake_phase_x), a
  jp next_scene_script_state

scene6_jump_again:
  ld a, (w_script_timer)
  cp $3C
  ret c
  ld a, SCENE6_JUMP_START
  ld (w_player_jump_state), a
  scene6_animation 7, 4

scene6_animation_0b:
  scene6_animation $0B, 4

scene6_animation_32:
  scene6_animation $32, $20

; The third closing section: the timeline with actors 7 and 8, the band
; raster machine, the script, the walker with actor 6, then the figures
; and the section's end.
scene6_closing_section_3:
  call closing_section_3_frame
  call raster_machine_band_at_48
  call scene6_closing_script
  call run_scene6_closing_walker
  jp closing_section_figures

scene6_closing_script:
  scene_script_head
  dw closing_walk_place_player, scene6_closing_colours, script_wait_cue_2, closing_walk_start
  dw closing_walk_left, scene6_wait_cue_8, closing_walk_off, scene6_start_walker
  dw scene_machine_rest

; On the colour model the closing colour effect; then the next state.
scene6_closing_colours:
  ldh a, (h_kqv_flag)
  and a
  jr z, .next
  ld a, 6
  ld (w_kqv_effect), a
  call run_colour_effect
.next:
  jp next_scene_script_state

scene6_wait_cue_8:
  ld a, (w_scene_cue)
  cp 8
  ret nz
  jp next_scene_script_state

; Actor 6 walks in from the right.
scene6_start_walker:
  ld a, 1
  ld (w_actor6_mover_state), a
  jp next_scene_script_state
