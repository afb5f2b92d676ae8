; The scene scripts' counters, waits and motion. A script is a state byte
; followed by its frame timer, which the script's dispatcher counts before it
; dispatches; an advance moves the state on and clears the timer, a wait
; advances once the timer reaches its value. The step counters share
; w_scene_timer.

; The position at HL moved by the (dY, dX) pair at DE - A, where A is the step
; counter n; returns B = n and A = n - 2 for the caller to keep.
  org $4116
move_by_delta_pair:
  ld b, a
  ld a, e
  sub b
  ld e, a
  ld a, d
  sbc a, 0
  ld d, a
  ld a, (de)
  add a, (hl)
  ld (hl+), a
  inc de
  ld a, (de)
  add a, (hl)
  ld (hl), a
  ld a, b
  sub 2
  ret

; The player figure moved one step of the Y table ending at DE, X by C, with
; w_player_hop_counter as the step counter; returns its new value.
move_scene_player:
  ld a, (w_player_screen_y)
  ld (w_player_actor), a
  ld a, (w_player_screen_x)
  ld (w_player_actor + 1), a
  ld hl, w_player_actor
  call motion_step
  push af
  ld a, (w_player_actor)
  ld (w_player_screen_y), a
  ld a, (w_player_actor + 1)
  ld (w_player_screen_x), a
  pop af
  ret

; The effect D, E requested on the first call and then every B calls, with the
; countdown at HL.
request_effect_every_b_frames:
  dec b
  ld a, (hl)
  and a
  jr z, .due
  dec a
  ld (hl), a
  cp b
  ret c
.due:
  ld a, b
  ld (hl), a
  ld a, d
  ld (h_sfx_request), a
  ld a, e
  ld (h_sfx_request + 1), a
  ret

request_effect_c8:
  ld de, $00C8
  ld a, d
  ld (h_sfx_request), a
  ld a, e
  ld (h_sfx_request + 1), a
  ret

next_script_state:
  ld hl, w_script_state
; The state at HL moved on, its timer after it cleared.
advance_script_at_hl:
  inc (hl)
  inc hl
  ld (hl), 0
  ret

scene_next_substate:
  ld hl, w_game_substate
  inc (hl)
  jr scene_clear_timer

scene_next_substep:
  ld hl, w_scene_substep
  inc (hl)
scene_clear_timer:
  xor a
  ld (w_scene_timer), a
  ret

scene_next_raster_fx_state:
  ld hl, w_raster_fx_state
  inc (hl)
  jr scene_clear_timer

next_script2_state:
  ld hl, w_script2_state
  jp advance_script_at_hl

next_script3_state:
  ld hl, w_script3_state
  jp advance_script_at_hl

next_script4_state:
  ld hl, w_script4_state
  jp advance_script_at_hl

next_script5_state:
  ld hl, w_script5_state
  jp advance_script_at_hl

; The next scene part: animated tiles stopped, all sound stopped.
next_scene_part:
  ld hl, w_screen_step
  inc (hl)
  xor a
  ld (w_anim_tiles_delay), a
  call stop_all_sound
  jp scene_next_substate

; A step of 64 frames, counted by itself.
wait_scene_64_frames:
  ld hl, w_scene_timer
  inc (hl)
  ld a, (hl)
  cp $40
  ret c
  jp scene_next_substate

; A wait of script `timer`'s steps: advances through `advance` once the timer
; has reached `frames`.
script_wait macro timer, frames, advance
  ld a, (timer)
  cp frames
  ret c
  jp advance
  endm

wait_script_16_frames:
  script_wait w_script_timer, $10, next_script_state
wait_script_32_frames:
  script_wait w_script_timer, $20, next_script_state
wait_script_64_frames:
  script_wait w_script_timer, $40, next_script_state
wait_script_96_frames:
  script_wait w_script_timer, $60, next_script_state
wait_script_128_frames:
  script_wait w_script_timer, $80, next_script_state
wait_script2_8_frames:
  script_wait w_script2_timer, $08, next_script2_state
wait_script2_16_frames:
  script_wait w_script2_timer, $10, next_script2_state
wait_script2_32_frames:
  script_wait w_script2_timer, $20, next_script2_state
wait_script2_64_frames:
  script_wait w_script2_timer, $40, next_script2_state
wait_script2_96_frames:
  script_wait w_script2_timer, $60, next_script2_state
wait_script2_128_frames:
  script_wait w_script2_timer, $80, next_script2_state
wait_script2_176_frames:
  script_wait w_script2_timer, $B0, next_script2_state
wait_script5_8_frames:
  script_wait w_script5_timer, $08, next_script5_state
wait_script5_32_frames:
  script_wait w_script5_timer, $20, next_script5_state
wait_script5_64_frames:
  script_wait w_script5_timer, $40, next_script5_state
wait_script3_64_frames:
  script_wait w_script3_timer, $40, next_script3_state
