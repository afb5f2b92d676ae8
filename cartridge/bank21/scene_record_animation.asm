; Frame steps of the scene sprite records that the level-marks screens and
; the map show, one call a frame each. The records keep their counters in
; their own bytes 6 and 7.

SCENE_RECORD_0_FRAME equ w_scene_sprites + 4
SCENE_RECORD_0_COUNTER equ w_scene_sprites + 6
SCENE_RECORD_1_FRAME equ w_scene_sprites + 8 + 4
SCENE_RECORD_1_COUNTER equ w_scene_sprites + 8 + 6
SCENE_RECORD_2_FRAME equ w_scene_sprites + 16 + 4
SCENE_RECORD_2_COUNTER equ w_scene_sprites + 16 + 7

; Records 0 and 1 take the next of their four frames every eighth frame,
; record 1 four frames after record 0.
  org $51A2
step_scene_record_frames:
  ld a, (w_frame_counter)
  and 7
  jr z, .record_0
  cp 4
  jr z, .record_1
  ret
.record_0:
  ld a, (SCENE_RECORD_0_COUNTER)
  inc a
  cp 4
  jr nz, .frame_0
  xor a
.frame_0:
  ld (SCENE_RECORD_0_COUNTER), a
  ld e, a
  ld d, 0
  ld hl, scene_record_frames
  add hl, de
  ld a, (hl)
  ld (SCENE_RECORD_0_FRAME), a
  ret
.record_1:
  ld a, (SCENE_RECORD_1_COUNTER)
  inc a
  cp 4
  jr nz, .frame_1
  xor a
.frame_1:
  ld (SCENE_RECORD_1_COUNTER), a
  ld e, a
  ld d, 0
  ld hl, scene_record_frames
  add hl, de
  ld a, (hl)
  ld (SCENE_RECORD_1_FRAME), a
  ret

scene_record_frames:
  db $07, $08, $07, $09

CURSOR_FRAME_PLAIN equ $0B
CURSOR_FRAME_LIT equ $13

; The cursor of record 2: six frames plain, six lit, unless the level's bit
; is set, when it takes the long cycle below.
step_cursor_record_frame:
  ld a, (w_level_bit1_set)
  and a
  jr nz, step_record_2_cycle
  ld a, (SCENE_RECORD_2_COUNTER)
  inc a
  ld (SCENE_RECORD_2_COUNTER), a
  cp 6
  jr z, .lit
  cp 12
  ret nz
  xor a
  ld (SCENE_RECORD_2_COUNTER), a
  ld a, CURSOR_FRAME_PLAIN
  ld (SCENE_RECORD_2_FRAME), a
  ret
.lit:
  ld a, CURSOR_FRAME_LIT
  ld (SCENE_RECORD_2_FRAME), a
  ret

SCENE_RECORD_2_CYCLE_SOUND equ $D8

; Record 2 in a 108-frame cycle: the plain frame for 96 frames, then three
; more four frames each, the first with a sound. A counter past the cycle's
; end starts it again.
step_record_2_cycle:
  ld a, (SCENE_RECORD_2_COUNTER)
  inc a
  ld (SCENE_RECORD_2_COUNTER), a
  cp 96
  jr z, .sound
  cp 100
  jr z, .next_frame
  cp 104
  jr z, .next_frame
  cp 108
  ret c
  xor a
  ld (SCENE_RECORD_2_COUNTER), a
  ld a, CURSOR_FRAME_PLAIN
  ld (SCENE_RECORD_2_FRAME), a
  ret
.sound:
  xor a
  ld (h_sfx_request), a
  ld a, SCENE_RECORD_2_CYCLE_SOUND
  ldh (h_sfx_request + 1), a
.next_frame:
  ld hl, SCENE_RECORD_2_FRAME
  inc (hl)
  ret
