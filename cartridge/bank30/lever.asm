; Type 0x0E, the lever: two rest positions, frame 0 (handle to the left) and
; frame 2 (to the right), frame 1 while it swings. Struck from its left at
; frame 0 it swings right, which ends the level: a sound, the music stopped,
; w_progress_flags 0x11 with its own w_step_timer, and two sparkles below
; it. Struck from its right at frame 2 it swings back. In the window it keeps
; the song that replaces the level's while the level goes on.

LEVEL_ENDS_BY_LEVER equ $11             ; w_progress_flags: the end, the timer kept
LEVER_END_WAIT      equ $0172           ; the level end's wait, in frames

; The box: TOP, BOTTOM, LEFT, RIGHT.
lever_box macro top, bottom, left, right
  ld hl, h_obj_box + 3
  ld (hl), right
  dec l
  ld (hl), left
  dec l
  ld (hl), bottom
  dec l
  ld (hl), top
  endm

; A swing's step: sound 0x75 on the fifth of eight updates; after the eighth
; the rest at FRAME, its box (LEFT, RIGHT), state 0; the update goes on.
lever_swing_step macro frame, left, right
  ld hl, h_obj_countdown
  ld a, (hl)
  cp 4
  jr nz, @ + 6
  ld a, $75
  ldh (h_sfx_request + 1), a
  dec (hl)
  ret nz
  ld a, frame
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_state), a
  lever_box $EB, $FB, left, right
  endm

  org $78AD
lever_init:
  ld a, $81
  ldh (h_obj_prestep), a
  set_object_handler lever
  ld l, low(h_obj_box + 3)
  ld (hl), $F2
  dec l
  ld (hl), $E9
  ld l, low(h_obj_box + 1)
  ld (hl), $FB
  ld hl, h_obj_flags
  set OBJ_NO_TARGET, (hl)
  ret

  org $78CA
lever:
  alarm_song_check .by_state
.by_state:
  ldh a, (h_obj_state)
  and a
  ret z
  cp $34
  jr z, .swinging_right
  cp $04
  jr z, .struck_from_left
  cp $35
  jr z, .swinging_left
  cp $05
  jr z, .struck_from_right
  xor a
  ldh (h_obj_state), a
  ret
.struck_from_left:
  ldh a, (h_obj_frame)
  cp 2
  jr z, .refused
  ld a, $34
  jr .swing
.struck_from_right:
  ldh a, (h_obj_frame)
  and a
  jr z, .refused
  ld a, $35
.swing:
  ldh (h_obj_state), a
  ld a, 1
  ldh (h_obj_frame), a
  ld a, 8
  ldh (h_obj_countdown), a
  lever_box $E0, $F7, $FC, $03
  ret
.refused:
  xor a
  ldh (h_obj_state), a
  ret
.swinging_left:
  lever_swing_step 0, $E9, $F2
  ret
; The swing to the right ends the level: sound 0x74, the music stopped, the
; level end with its wait, and the two sparkles.
.swinging_right:
  lever_swing_step 2, $0C, $15
  ld a, $74
  ldh (h_sfx_request + 1), a
  ld a, $FF
  ld (w_music_request), a
  ld a, LEVEL_ENDS_BY_LEVER
  ld (w_progress_flags), a
  ld a, low(LEVER_END_WAIT)
  ld (w_step_timer), a
  ld a, high(LEVER_END_WAIT)
  ld (w_step_timer + 1), a
  ld bc, lever_left_sparkle_template
  call spawn_child_object_at_offset
  ld bc, lever_right_sparkle_template
  jp spawn_child_object_at_offset

; A sparkle: out of the contact pass and never struck; the frames of its
; table, read from the last pair, sound 0x45 with frame 8; gone after its
; lifetime (h_obj_countdown).
  org $79A7
lever_sparkle:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_flags
  set OBJ_NO_TARGET, (hl)
  ld l, low(h_obj_countdown)
  life_runs_out
  next_frame_pair
  jr nz, @ + 4
  ld (hl), $16
  ld b, 0
  ld hl, lever_sparkle_frames
  load_animation_pair
  cp 8
  ret nz
  ld a, $45
  ldh (h_sfx_request + 1), a
  ret

; (frame, updates) pairs, used from the last to the first.
  org $79DA
lever_sparkle_frames:
  db 0, 2, 1, 2, 2, 3, 8, 4, 3, 2, 4, 2, 5, 4, 8, 4, 6, 2, 7, 2, 8, 4
