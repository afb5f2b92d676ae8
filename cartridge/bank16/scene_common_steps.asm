; The steps every scene shares between its sections, and the advances that
; end the scenes' steps, scripts and machines.

; The pause after the closing split: 0x40 frames.
  org $5459
scene_pause:
  ld hl, w_scene_timer
  inc (hl)
  ld a, (hl)
  cp $40
  ret nz
  jp next_scene_step

; The fade-out at a scene's start: the colour model and a Super Quorvel fade
; to black, the plain monochrome model to white. The sound service keeps its
; requests until a fade-in ends, also after this step has advanced.
  org $7ABC
scene_fade_out:
  ldh a, (h_kqv_flag)
  and a
  jr nz, .to_dark
  ldh a, (h_xqv_flag)
  and a
  jr nz, .to_dark
  call fade_out
  jp .hold_sound
.to_dark:
  call fade_out_to_dark
.hold_sound:
  ld a, 1
  ld (w_fade_active), a
  ret

; Before a screen load: one frame with a Super Quorvel, 0x0A frames on the
; colour model, a fade to white on the monochrome model.
settle_before_screen_load:
  ldh a, (h_xqv_flag)
  and a
  jr nz, .next
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ld a, (w_scene_timer)
  inc a
  ld (w_scene_timer), a
  cp $0A
  ret c
.next:
  jp next_scene_step
.monochrome:
  call fade_out
  ld a, 1
  ld (w_fade_active), a
  ret

; Before a fade-in: one frame with a Super Quorvel, 0x14 frames on the colour
; model, a fade to black on the monochrome model.
settle_before_fade_in:
  ldh a, (h_xqv_flag)
  and a
  jr nz, .next
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ld hl, w_scene_timer
  inc (hl)
  ld a, (hl)
  cp $14
  ret c
.next:
  jp next_scene_step
.monochrome:
  call fade_out_to_dark
  ld a, 1
  ld (w_fade_active), a
  ret

; A figure's animation B from position C, then the script's next state.
  org $7B13
  ds 2, 0                     ; unused
start_player_animation:
  call set_up_scene_player
  jp next_scene_script_state

; The end of a section before a new screen: the next screen, no sound.
next_scene_step_with_screen:
  ld hl, w_screen_step
  inc (hl)
  call stop_all_sound
; The animated tiles stop, then the next step.
next_scene_step_without_tiles:
  xor a
  ld (w_anim_tiles_delay), a
; The next step, its frame counter from 0.
next_scene_step:
  ld hl, w_game_substate
  inc (hl)
clear_scene_step_timer:
  xor a
  ld (w_scene_timer), a
  ret

; The split effect's next step, the frame counter from 0.
next_split_effect_step:
  ld hl, w_split_effect_step
  inc (hl)
  jr clear_scene_step_timer
  ds 2, 0                     ; unused

; HL = a state byte: the next state, the frame counter after it (same page)
; from 0.
next_machine_state:
  inc (hl)
  inc l
  ld (hl), 0
  ret

next_scene_script_state:
  ld hl, w_script_state
  jr next_machine_state

next_raster_step:
  ld hl, w_raster_step
  jp next_machine_state
