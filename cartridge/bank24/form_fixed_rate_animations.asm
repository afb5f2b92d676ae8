; The forms' fixed-rate animations: two-frame toggles that flip the phase
; after a fixed number of calls, a blink over a 12-call period, two routines
; that step on every 16th game tick, and a sound repeated every 15 calls.
; Frames come from the facing-1 table when w_player_facing is 1, else from
; the other. Some take a long jump, a zero gap after a jump or a count kept in
; RAM, so that their instructions start where the translated entry points
; expect them.

; States 0xB3 and 0xB5: frame A for calls 0-5 of the count, B for 6-11; the
; 12th starts the count again on A.
  org $692B
animate_pacing_blink:
  ld a, (w_player_anim_counter + 1)
  inc a
  ld (w_player_anim_counter + 1), a
  cp 6
  jr c, .frame_a
  cp 12
  jr c, .frame_b
  xor a
  ld (w_player_anim_counter + 1), a
.frame_a:
  ld a, (w_player_facing)
  cp 1
  jp z, .frame_a_right
  ld a, (pacing_blink_frames_left)
  jp .store
  ds 3
.store:
  ld (w_player_frame), a
  ret
.frame_a_right:
  ld a, (pacing_blink_frames_right)
  jr .store
.frame_b:
  ld a, (w_player_facing)
  cp 1
  jr z, .frame_b_right
  ld a, (pacing_blink_frames_left + 1)
  jr .store
.frame_b_right:
  ld a, (pacing_blink_frames_right + 1)
  jr .store

pacing_blink_frames_left:
  db 0, 11
pacing_blink_frames_right:
  db 4, 12

; State 0xBD: every 16th tick the next of four frames, the sound 0x2F as they
; start again.
  org $69AF
animate_slow_walk_cycle:
  return_unless_tick $0F
  ld a, (w_player_facing)
  cp 1
  ld hl, slow_walk_frames_left
  jr nz, .frames_chosen
  ld hl, slow_walk_frames_right
.frames_chosen:
  ld a, (w_player_anim_counter)
  inc a
  cp 4
  jp nz, .step
  request_sound $2F
  xor a
.step:
  ld (w_player_anim_counter), a
  ld e, a
  ld d, 0
  add hl, de
  ld a, (hl)
  ld hl, w_player_frame
  ld (hl), a
  ret

slow_walk_frames_left:
  db 0, 1, 0, 2
slow_walk_frames_right:
  db 3, 4, 3, 5

; State 0xC5: every 16th tick frame bit 0 toggles, the sound 0x2C as it
; clears.
  org $6A6C
animate_rise:
  return_unless_tick $0F
  ld a, (w_player_frame)
  xor 1
  ld (w_player_frame), a
  bit 0, a
  ret nz
  request_sound $2C
  ret

; States 0xD5 and 0xD6: two frames, 11 calls each, the sound 0x0C at each
; flip.
  org $6BE7
animate_running:
  count_half_period 11
  request_sound $0C
  flip_phase
  frame_by_facing_one running_frames_right, running_frames_left

running_frames_right:
  db 4, 10
running_frames_left:
  db 9, 11

; State 0xDD: two frames, 5 calls each, the sound 0x34 at each flip.
  org $6C9C
animate_walking_form:
  count_half_period 5
  request_sound $34
  flip_phase
  frame_by_facing_one walking_frames_right, walking_frames_left

walking_frames_left:
  db 1, 2
walking_frames_right:
  db 5, 6

; States 0xDF and 0xE3: two frames, 16 calls each.
  org $6CD6
animate_walk_turn:
  count_half_period 16
  flip_phase
  frame_by_facing_one walk_turn_frames_right, walk_turn_frames_left

walk_turn_frames_left:
  db 2, 1
walk_turn_frames_right:
  db 6, 5

; States 0xE4, 0xE8, 0xE9 and 0xEA: two frames, 9 calls each, the facing's
; base frame plus the phase.
  org $6D08
animate_hopping_form:
  ld a, (w_player_anim_counter + 1)
  inc a
  ld (w_player_anim_counter + 1), a
  cp 9
  jr nc, .flip
  ret
.flip:
  xor a
  ld (w_player_anim_counter + 1), a
  flip_phase
  ld a, (w_player_facing)
  cp 1
  jr nz, .left
  ld hl, hopping_form_base_right
  jp .base_chosen
.left:
  ld hl, hopping_form_base_left
.base_chosen:
  ld a, (hl)
  add e
  ld (w_player_frame), a
  ret

hopping_form_base_left:
  db 11
hopping_form_base_right:
  db 13

; State 0xB1: the sound 0x24 every 15 calls.
  org $6DD9
repeat_pacing_sound:
  ld a, (w_repeat_timer)
  inc a
  ld (w_repeat_timer), a
  cp 15
  ret c
  xor a
  ld (w_repeat_timer), a
  request_sound $24
  ret
