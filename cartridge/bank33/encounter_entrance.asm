; The encounter's set-up and entrance (object type 0x36): hidden until the
; level's camera has stopped, it then holds the player, saves the level's
; song (low byte first) and starts its own, waits 30 frames, drops into view
; drifting a pixel left a frame until the ground query finds ground (a drop
; where there is none falls for ever), pauses 30 frames, loops its landing
; poses for 57 and plays its entrance sequence once. Then it lets the player
; go, shows the meter and hands over to its main handler in the launch
; phase. Every kind keeps it out of the contact pass.

ENCOUNTER_SONG_HIGH equ $01
ENCOUNTER_SONG_LOW equ $17
ENCOUNTER_WAIT equ $1E                ; the frames of the delay and of the pause
ENCOUNTER_DROP_TOGGLE equ $10         ; the drop-in's frames a pose
ENCOUNTER_LANDING_LOOP_TIME equ $39
ENCOUNTER_LANDING_PAIRS_INDEX equ 6
ENCOUNTER_SEQUENCE_INDEX equ $32
ENCOUNTER_LANDING_SOUND_FRAME equ 3
ENCOUNTER_LANDING_SOUND equ $8B
ENCOUNTER_SEQUENCE_SOUND_FRAME equ 7
ENCOUNTER_SEQUENCE_SOUND equ $8C

  org $4CD0
encounter_init:
  encounter_untouchable
  ld hl, h_obj_flags
  set OBJ_HIDDEN, (hl)
  ld a, (w_scroll_stop_reached)
  and a
  ret z
  ld (w_player_hold), a
  ld a, ENCOUNTER_WAIT
  ldh (h_obj_countdown), a
  set_object_handler encounter_entrance_delay
  ld a, (w_level_music + 1)
  ld (w_saved_level_music), a
  ld a, (w_level_music)
  ld (w_saved_level_music + 1), a
  request_level_song ENCOUNTER_SONG_HIGH, ENCOUNTER_SONG_LOW
  ret

encounter_entrance_delay:
  encounter_untouchable
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  set_object_handler encounter_drop_in
  ld hl, h_obj_box + 3
  ld (hl), 7
  dec l
  ld (hl), -8 & $FF
  xor a
  ldh (h_obj_motion_index), a
  ld a, ENCOUNTER_DROP_TOGGLE
  ldh (h_obj_timer), a
  ld hl, h_obj_flags
  res OBJ_HIDDEN, (hl)
  ret

encounter_drop_in:
  encounter_untouchable
  ld a, ENCOUNTER_DROP_TOGGLE
  call two_frame_toggle
  call x_minus_one_pixel
  query_at_object
  call query_block_mode_01
  and a
  jp z, encounter_fall_step
  object_y_from_query
  ld hl, h_obj_props
  set 6, (hl)
  set_object_handler encounter_landing_pause
  ld l, low(h_obj_frame)
  ld (hl), 1
  ld hl, h_obj_countdown
  ld (hl), ENCOUNTER_WAIT
  ret

encounter_landing_pause:
  encounter_untouchable
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  set_object_handler encounter_landing_loop
  ld l, low(h_obj_countdown)
  ld (hl), ENCOUNTER_LANDING_LOOP_TIME
  dec l
  ld (hl), ENCOUNTER_LANDING_PAIRS_INDEX
  ld l, low(h_obj_timer)
  ld (hl), 1
  ret

; Frames 2, 3 and 4 over and over, the sound with each 3; the 57th frame
; only starts the sequence.
encounter_landing_loop:
  encounter_untouchable
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .pose
  set_object_handler encounter_entrance_sequence
  ld hl, h_obj_work
  ld (hl), ENCOUNTER_SEQUENCE_INDEX
  dec l
  ld (hl), 1
  ret
.pose:
  next_frame_pair
  jr nz, @ + 4
  ld (hl), ENCOUNTER_LANDING_PAIRS_INDEX
  ld b, 0
  ld hl, encounter_landing_poses
  load_animation_pair
  cp ENCOUNTER_LANDING_SOUND_FRAME
  ret nz
  ld a, ENCOUNTER_LANDING_SOUND
  ldh (h_sfx_request + 1), a
  ret

; (frame, frames) pairs, played from the last.
encounter_landing_poses:
  db 4, 4, 3, 6, 2, 9

; The sequence's 25 poses once, the sound with each 7; after the last the
; end of the entrance.
encounter_entrance_sequence:
  encounter_untouchable
  next_frame_pair_unless_last .over
  ld hl, encounter_entrance_poses
  load_animation_pair
  cp ENCOUNTER_SEQUENCE_SOUND_FRAME
  ret nz
  ld a, ENCOUNTER_SEQUENCE_SOUND
  ldh (h_sfx_request + 1), a
  ret
.over:
  ld hl, h_obj_handler + 1
  ld (hl), high(encounter_main)
  dec l
  ld (hl), low(encounter_main)
  xor a
  ld (w_player_hold), a
  ld (w_encounter_hud_off), a
  ld l, low(h_encounter_turn)
  ld (hl), a
  dec l
  jp encounter_launch_set_up

encounter_entrance_poses:
  db 9, 24, 1, 12, 9, 9, 1, 9, 9, 9, 1, 9, 9, 9, 1, 9
  db 8, 3, 7, 3, 6, 3, 8, 3, 7, 3, 6, 3, 8, 3, 7, 3, 6, 3, 8, 3, 7, 3, 6, 3, 8, 3, 7, 3, 6, 3
  db 6, 16, 1, 40

; Where the encounter ends: it keeps its last pose and place, untouched.
encounter_parked:
  encounter_untouchable
  ret
