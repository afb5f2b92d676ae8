; The forms' step animations: each step shows its frame for the calls of its
; entry in a delay table (or a fixed 6); the call that ends a step starts the
; count again, moves the step on (wrapping, falling back or staying where the
; sequence says) and stores the new step's frame. The one-shot ones never
; wrap: their states leave when the step reaches the sequence's end. Frames
; come from the facing-1 table when w_player_facing is 1, else from the
; other. Some take a long jump, a count reset through HL or a step read back
; from RAM, so that their instructions start where the translated entry
; points expect them.

; States 0xB0 and 0xB1: fifteen steps over and over.
  org $68C5
animate_pacing:
  compare_step_duration pacing_delays
  ret c
  restart_step
  ld a, e
  cp pacing_frames_left - pacing_delays
  jp c, .step
  ld e, 0
.step:
  ld a, e
  ld (w_player_anim_counter), a
  ld a, (w_player_facing)
  cp 1
  ld hl, pacing_frames_left
  jp nz, .frames_chosen
  ld hl, pacing_frames_right
.frames_chosen:
  add hl, de
  ld a, (hl)
  ld hl, w_player_frame
  ld (hl), a
  ret

pacing_delays:
  db 5, 5, 5, 5, 5, 5, 5, 5, 5, 10, 10, 10, 15, 15, 15
pacing_frames_left:
  db 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2
pacing_frames_right:
  db 4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6

; State 0xB8: eight steps of six calls over and over.
  org $696D
animate_still:
  ld hl, w_player_anim_counter + 1
  inc (hl)
  ld a, (hl)
  cp 6
  ret c
  ld (hl), 0
  ld a, (w_player_anim_counter)
  inc a
  cp still_frames_right - still_frames_left
  jp c, .step
  ld a, 0
.step:
  ld (w_player_anim_counter), a
  ld e, a
  ld d, 0
  ld a, (w_player_facing)
  cp 1
  jp z, .right
  ld hl, still_frames_left
.frames_chosen:
  add hl, de
  ld a, (hl)
  ld (w_player_frame), a
  ret
.right:
  ld hl, still_frames_right
  jp .frames_chosen

still_frames_left:
  db 1, 2, 3, 0, 4, 5, 6, 0
still_frames_right:
  db 8, 9, 10, 7, 11, 12, 13, 7

; State 0xC0, the landing: five steps once.
  org $69E8
animate_slow_landing:
  one_shot_steps_by_facing slow_landing_delays, slow_landing_frames_left, slow_landing_frames_right

slow_landing_delays:
  db 5, 5, 32, 5, 5
slow_landing_frames_left:
  db 7, 8, 9, 8, 7, 0
slow_landing_frames_right:
  db 10, 11, 12, 11, 10, 3

; State 0xC4: three steps once.
  org $6A2D
animate_rising_start:
  compare_step_duration rising_start_delays
  ret c
  ld hl, w_player_anim_counter + 1
  ld (hl), 0
  next_step_from_ram
  ld d, 0
  ld a, (w_player_facing)
  dec a
  ld hl, rising_start_frames_left
  jr nz, .frames_chosen
  ld hl, rising_start_frames_right
.frames_chosen:
  add hl, de
  ld a, (hl)
  ld (w_player_frame), a
  ret

rising_start_delays:
  db 16, 8, 16
rising_start_frames_left:
  db 0, 1, 2, 2
rising_start_frames_right:
  db 4, 5, 6, 6

; State 0xC7: four steps once.
  org $6A85
animate_rising_end:
  one_shot_steps_by_facing rising_end_delays, rising_end_frames_left, rising_end_frames_right

rising_end_delays:
  db 16, 8, 8, 32
rising_end_frames_left:
  db 2, 9, 10, 0, 0
rising_end_frames_right:
  db 6, 11, 12, 4, 4

; State 0xCD, the landing: the flash, then four steps once.
  org $6AC7
animate_bounce_landing:
  call flicker_in_lower_window
  one_shot_steps bounce_landing_delays, bounce_landing_frames

bounce_landing_delays:
  db 3, 3, 4, 9
bounce_landing_frames:
  db 3, 2, 1, 0, 0

; State 0xCE: the flash, then eleven steps over and over.
  org $6AFB
animate_bouncing:
  call flicker_in_lower_window
  compare_step_duration bouncing_delays
  ret c
  restart_step
  ld a, e
  cp bouncing_frames - bouncing_delays
  jp c, .step
  ld a, 0
.step:
  ld (w_player_anim_counter), a
  ld e, a
  ld hl, bouncing_frames
  add hl, de
  ld a, (hl)
  ld (w_player_frame), a
  ret

bouncing_delays:
  db 9, 4, 2, 2, 3, 6, 7, 6, 3, 3, 3
bouncing_frames:
  db 0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2

; State 0xCF while the high jump rises: the flash, then six steps, 4 and 5 again and
; again.
  org $6B41
animate_high_jump_rise:
  call flicker_in_lower_window
  steps_falling_back high_jump_rise_delays, high_jump_rise_frames, 4

high_jump_rise_delays:
  db 9, 5, 3, 4, 5, 5
high_jump_rise_frames:
  db 0, 1, 2, 3, 7, 8

; State 0xCF while the high jump falls: the flash, then eight steps, staying on 7.
  org $6B7E
animate_high_jump_fall:
  call flicker_in_lower_window
  steps_falling_back high_jump_fall_delays, high_jump_fall_frames, 7

high_jump_fall_delays:
  db 4, 4, 6, 9, 6, 4, 3, 16
high_jump_fall_frames:
  db 3, 4, 5, 6, 5, 4, 3, 8

; State 0xD4: five steps once, each the frame before plus 1.
  org $6BBF
animate_run_start:
  ld hl, w_player_anim_counter + 1
  inc (hl)
  ld a, (w_player_anim_counter)
  ld e, a
  ld d, 0
  ld hl, run_start_delays
  add hl, de
  ld a, (w_player_anim_counter + 1)
  cp (hl)
  ret c
  xor a
  ld (w_player_anim_counter + 1), a
  ld a, (w_player_anim_counter)
  inc a
  ld (w_player_anim_counter), a
  ld hl, w_player_frame
  inc (hl)
  ret

run_start_delays:
  db 16, 2, 2, 2, 18

; State 0xD7: four steps once.
  org $6C21
animate_run_end:
  step_over_from_ram run_end_delays
  ld d, 0
  ld a, (w_player_facing)
  cp 1
  ld hl, run_end_frames_left
  jp nz, .frames_chosen
  ld hl, run_end_frames_right
.frames_chosen:
  add hl, de
  ld a, (hl)
  ld hl, w_player_frame
  ld (hl), a
  ret

run_end_delays:
  db 6, 6, 7, 32
run_end_frames_left:
  db 4, 12, 13, 0, 0
run_end_frames_right:
  db 9, 14, 15, 5, 5

; State 0xDB: seven steps once.
  org $6C65
animate_walk_start:
  one_shot_steps walk_start_delays, walk_start_frames

walk_start_delays:
  db 6, 6, 6, 7, 7, 8, 8
walk_start_frames:
  db 15, 16, 17, 18, 19, 20, 21, 21

; State 0xE5: steps of six calls once; step 3's frame is the byte behind its
; table.
  org $6D3B
animate_hop_landing:
  ld a, (w_player_anim_counter + 1)
  inc a
  ld (w_player_anim_counter + 1), a
  cp 6
  jr nc, .step_over
  ret
.step_over:
  ld hl, w_player_anim_counter + 1
  ld (hl), 0
  next_step_from_ram
  ld d, 0
  ld a, (w_player_facing)
  dec a
  jr nz, .left
  ld hl, hop_landing_frames_right
  jp .frames_chosen
.left:
  ld hl, hop_landing_frames_left
.frames_chosen:
  add hl, de
  ld a, (hl)
  ld (w_player_frame), a
  ret

hop_landing_frames_left:
  db 1, 2, 1
hop_landing_frames_right:
  db 5, 6, 5
