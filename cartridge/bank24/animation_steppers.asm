; The action states' animation steppers, called once a frame by their states'
; handlers: each advances the animation step, picks w_player_frame and
; requests the steps' sounds. Table-timed steppers last each step the calls
; of a duration table; fixed-delay ones a constant number of calls; the
; togglers act on game ticks that are a multiple of 8, 16 or 32. Steps and
; ticks count on from whatever the state's entry left (a step past a table's
; end reads the bytes behind it). Some routines take the long form of a jump,
; load or store, a branch of their own or a spare byte after a return, so that
; their instructions start where the translated entry points expect them.

; State 0x81: twelve steps, the sound 0x12 on the even steps from 4. Step 12
; reads the byte behind the frame table; the state ends in that call.
  org $6513
animate_waking:
  count_step_duration waking_durations
  ld a, e
  ld (w_player_anim_counter), a
  cp 3
  jr c, .frame
  bit 0, a
  jr nz, .frame
  request_sound $12
.frame:
  frame_from waking_frames
  ret

  org $654B
waking_durations:
  db $08, $10, $16, $06, $06, $06, $06, $06, $06, $06, $16, $20
waking_frames:
  db $00, $02, $03, $04, $03, $04, $03, $04, $03, $04, $03, $09

; State 0x80: every 32nd tick the frame toggles between 0 and 1, with the
; sound 0x37 on the way back to 0.
animate_idle_wait:
  return_unless_tick $1F
  toggle_step
  and a
  jr nz, .frame
  request_sound $37
  xor a
.frame:
  ld (w_player_frame), a
  ret

; State 0x83: nineteen steps over and over, the pacer's sound first.
  org $6582
animate_attached:
  call pace_attached_sound
  count_step_duration attached_durations
  ld a, e
  cp attached_frames - attached_durations
  jr c, .step
  xor a
  ld e, a
.step:
  ld (w_player_anim_counter), a
  frame_from attached_frames
  ret

  org $65B2
attached_durations:
  db $10, $0E, $0C, $0A, $08, $0A, $0C, $0E, $10, $20, $10, $0E, $0C, $0A, $08, $0A, $0C, $0E, $20
attached_frames:
  db $00, $01, $02, $03, $04, $05, $06, $07, $00, $01, $07, $06, $05, $04, $03, $02, $01, $00, $07

; State 0x88: every 16th tick the frame toggles between 7 and 8.
animate_hop_wait:
  return_unless_tick $0F
  toggle_step
  ld hl, w_player_frame
  add $07
  ld (hl), a
  ret

; State 0x87: four steps of five calls, the sound 0x1D on the even ones.
  org $65FF
animate_creeping:
  count_fixed_delay 5
  next_of_four_steps
  bit 0, a
  jr nz, .frame
  request_sound $1D
.frame:
  ld d, 0
  frame_from creeping_frames
  ret

  org $6630
creeping_frames:
  db $03, $08, $04, $08

; State 0x85: frame 8 from a state counter of 0x1B on, else 5 facing right,
; 6 facing left.
pick_drifting_frame:
  ld a, (w_player_state_counter)
  cp $1B
  ld a, $08
  jp nc, .frame
  ld a, (w_player_facing)
  and a
  jr nz, .right
  ld a, $06
  jr .frame
.right:
  ld a, $05
.frame:
  ld (w_player_frame), a
  ret

; State 0x90: ten steps by the facing's frame table, the sound 0x27 on steps
; 1-8, 0x28 on step 9, 0x12 on step 10.
  org $6654
animate_form_change:
  count_step_duration form_change_durations
  ld a, e
  ld (w_player_anim_counter), a
  frame_by_facing_from form_change_frames_left, form_change_frames_right
  ld a, (w_player_anim_counter)
  cp 9
  jp z, .step_9
  jp nc, .step_10
  request_sound_short $27
  ret
  ds 2
.step_9:
  request_sound_short $28
  ret
  ds 1
.step_10:
  request_sound_short $12
  ret

  org $66AB
form_change_durations:
  db $0A, $0A, $0A, $0A, $0A, $0A, $0A, $0A, $30, $20
form_change_frames_left:
  db $11, $12, $11, $12, $11, $12, $11, $12, $11, $13, $00
form_change_frames_right:
  db $14, $15, $14, $15, $14, $15, $14, $15, $14, $16, $04

; State 0x92: every 8th tick four frames in turn, the sound 0x9B as they
; start again.
animate_form_walk:
  return_unless_tick $07
  ld a, (w_player_anim_counter)
  inc a
  cp 4
  jp nz, .step
  request_sound $9B
  xor a
.step:
  ld (w_player_anim_counter), a
  ld e, a
  ld d, 0
  frame_by_facing_from form_walk_frames_left, form_walk_frames_right
  ret

  org $66FB
form_walk_frames_left:
  db $00, $01, $02, $03
form_walk_frames_right:
  db $04, $05, $06, $07

; State 0x94: every 16th tick two frames in turn.
animate_form_arc:
  return_unless_tick $0F
  toggle_step
  ld e, a
  ld d, 0
  ld a, (w_player_facing)
  and a
  jr nz, .right
  frame_from form_arc_frames_left
  ret
.right:
  frame_from form_arc_frames_right
  ret

  org $672B
form_arc_frames_left:
  db $00, $0E
form_arc_frames_right:
  db $04, $0F

; State 0x95: the next frame at each step; the table has steps 0-2, a later
; step reads the bytes behind it.
animate_form_landing:
  count_step_duration form_landing_durations
  ld a, e
  ld (w_player_anim_counter), a
  ld hl, w_player_frame
  inc (hl)
  ret

  org $6752
form_landing_durations:
  db $10, $0B, $0B

; State 0xA0: the flicker of the ending form, then every 7 calls frame bit 0
; toggles, the sound 0x21 as it clears.
animate_timed_walk:
  call flicker_in_upper_window
  count_fixed_delay 7
  ld hl, w_player_frame
  ld a, (hl)
  xor 1
  ld (hl), a
  bit 0, a
  ret nz
  request_sound $21
  ret

; State 0xA1: the flicker, then every 5 calls two frames in turn.
  org $67AF
animate_timed_jump:
  call flicker_in_upper_window
  ld hl, w_player_anim_counter + 1  ; count_fixed_delay 5, counted in A
  ld a, (hl)
  inc a
  ld (hl), a
  cp 5
  ret c
  ld (hl), 0
  toggle_step
  ld hl, timed_jump_frames_left
  ld e, a
  ld d, 0
  ld a, (w_player_facing)
  and a
  jp nz, .right
  frame_from_hl
  ret
.right:
  ld hl, timed_jump_frames_right
  frame_from_hl
  ret

  org $67E3
timed_jump_frames_left:
  db $00, $04
timed_jump_frames_right:
  db $02, $05

; States 0xA2 and 0xA3: every 8 calls frame bit 0 toggles, the sound 0x22 as
; it clears.
animate_slow_walk:
  count_fixed_delay 8
  ld hl, w_player_frame
  ld a, (hl)
  xor 1
  ld (hl), a
  bit 0, a
  ret nz
  request_sound $22
  ret

; State 0xA4: sixteen steps of four calls, the sound 0x23 on the even ones.
  org $6809
animate_form_end:
  compare_step_duration form_end_durations
  jr nc, .step_over
  ret
.step_over:
  restart_step
  ld a, e
  ld (w_player_anim_counter), a
  frame_from form_end_frames
  bit 0, e
  ret nz
  request_sound $23
  ret

  org $683D
form_end_durations:
  db $04, $04, $04, $04, $04, $04, $04, $04, $04, $04, $04, $04, $04, $04, $04, $04
form_end_frames:
  db $0A, $0B, $0A, $0B, $0A, $0B, $0A, $0C, $0A, $0C, $0A, $0C, $0A, $0C, $0A, $0C, $0C

; State 0xAE: five steps, the sound 0x1F on step 2. Step 5 reads the byte
; behind the frame table; the state ends in that call.
animate_rising:
  count_step_duration rising_durations
  ld a, e
  ld (w_player_anim_counter), a
  frame_from rising_frames
  ld a, (w_player_anim_counter)
  cp 2
  ret nz
  request_sound_short $1F
  ret

  org $6892
rising_durations:
  db $20, $08, $08, $08, $10
rising_frames:
  db $00, $0E, $0F, $10, $08

; State 0xAD: four frames in turn, ten calls each.
animate_hopping:
  count_fixed_delay $0A
  next_of_four_steps
  ld d, 0
  frame_from hopping_frames
  ret

  org $68C1
hopping_frames:
  db $00, $01, $02, $03

; State 0x83's sound, every 60 calls.
  org $6DF0
pace_attached_sound:
  ld hl, w_repeat_counter
  inc (hl)
  ld a, (hl)
  cp $3C
  ret c
  ld (hl), 0
  request_sound $24
  ret
