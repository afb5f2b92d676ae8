; The sprites of the tally screen: the player's 19 timed steps, and the frame
; cycles of scene records 1 and 3.

TALLY_SOUND equ $16

  org $5E51
step_tally_animation:
  ld a, (w_player_anim_counter)
  ld e, a
  ld d, 0
  ld hl, tally_step_frames
  add hl, de
  ld b, (hl)
  ld hl, w_player_anim_counter + 1
  inc (hl)
  ld a, (hl)
  cp b
  ret nz
  ld (hl), 0
  ld hl, w_player_anim_counter
  inc (hl)
  ld a, (hl)
  ld e, a
  ld hl, tally_frames
  add hl, de
  ld a, (hl)
  ld (w_player_frame), a
  ld a, e
  cp 9
  jp z, .sound
  cp $10
  jp z, .sound
  ret

  org $5E82
; Frames that each step lasts.
tally_step_frames:
  db 32, 16, 8, 8, 8, 8, 8, 24, 48, 38, 8, 8, 8, 8, 8, 40, 48, 6, 48
; The frame of each step (0, the start frame, is the set-up's).
tally_frames:
  db 0, 1, 2, 1, 2, 1, 2, 1, 3, 4, 5, 4, 5, 4, 5, 4, 7, 6, 8, 8

step_tally_animation.sound:
  ld a, 0
  ldh (h_sfx_request), a
  ld a, TALLY_SOUND
  ldh (h_sfx_request + 1), a
  ret

; Record 1 while the level's bit is clear: the next of 0, 1, 0, 2 every eighth
; tick.
cycle_scene_record_1:
  ld a, (w_level_bit1_set)
  and a
  ret nz
  ld a, (h_frame_tick)
  and 7
  ret nz
  ld hl, SCENE_RECORD_1 + RECORD_COUNTERS
  ld a, (hl)
  inc a
  cp 4
  jr nz, .position
  xor a
.position:
  ld (hl), a
  ld e, a
  ld d, 0
  ld hl, scene_record_1_frames
  add hl, de
  ld a, (hl)
  ld (SCENE_RECORD_1 + RECORD_FRAME), a
  ret
scene_record_1_frames:
  db 0, 1, 0, 2

; Record 3: frames 3 and 4 in turn, 6 calls each.
alternate_scene_record_3:
  ld a, (SCENE_RECORD_3 + RECORD_COUNTERS + 1)
  inc a
  ld (SCENE_RECORD_3 + RECORD_COUNTERS + 1), a
  cp 6
  ret c
  xor a
  ld (SCENE_RECORD_3 + RECORD_COUNTERS + 1), a
  ld a, (SCENE_RECORD_3 + RECORD_COUNTERS)
  xor 1
  ld (SCENE_RECORD_3 + RECORD_COUNTERS), a
  add 3
  ld (SCENE_RECORD_3 + RECORD_FRAME), a
  ret
