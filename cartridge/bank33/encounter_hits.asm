; How the encounter (object type 0x36) scores hits under its reaction
; handler: the hops and throw flights of the shared behaviours, whose ground
; probe meeting a marked block gives a middle or strong arc of their own
; direction, and a hit (code 0) when the object is inside the target window;
; the hit's fall, and at its landing the arc away from the player or, after
; the third hit, the defeat.

ENCOUNTER_HIT_SOUND equ $8F
ENCOUNTER_TAKEN_HIT equ $30
ENCOUNTER_DEFEAT_CODE equ $2A

; After a shared step: unless it left w_query_mark set, the update ends;
; then h_obj_state = BASE plus its direction bit, at SPEED.
arc_code_after_marked_block macro base, speed
  ld a, (w_query_mark)
  and a
  ret z
  ldh a, (h_obj_state)
  and 1
  add a, base
  ld (h_obj_state), a                 ; long form
  ld a, speed
  ld (h_obj_speed), a                 ; long form
  endm

  org $54C8
; Codes 0x56 and 0x57: a hop step; on a marked block a middle arc.
encounter_hop_left:
  call fall_left_step
  jr @ + 5
encounter_hop_right:
  call fall_right_step
  arc_code_after_marked_block $22, 2
  jr encounter_window_test

; Codes 0x4C-0x4F: a throw flight's step; on a marked block a strong arc.
encounter_thrown_high_left:
  call thrown_high_flight_left
  jr @ + 15
encounter_thrown_high_right:
  call thrown_high_flight_right
  jr @ + 10
encounter_thrown_left:
  call thrown_flight_left
  jr @ + 5
encounter_thrown_right:
  call thrown_flight_right
  arc_code_after_marked_block $24, 1

; A hit when the object's position on the screen (X + 8, Y + 16) lies in
; the target window: the sound, code 0, and the hit count down, stopping
; at 1; the second hit changes the song.
encounter_window_test:
  ldh a, (h_obj_x)
  add a, 8
  ld hl, h_scroll_x
  sub (hl)
  cp $53
  ret c
  cp $5D
  ret nc
  ldh a, (h_obj_y)
  add a, $10
  ld l, low(h_scroll_y)
  sub (hl)
  cp $3C
  ret nc
  ld a, ENCOUNTER_HIT_SOUND
  ldh (h_sfx_request + 1), a
  xor a
  ldh (h_obj_state), a
  lower_strength_unless_last
  and $0F
  cp 2
  ret nz
  request_level_song ENCOUNTER_CARRY_SONG_HIGH, ENCOUNTER_CARRY_SONG_LOW
  ret

; Code 0: the fall of the hit starts, from the first step of its table.
  org $561D
encounter_hit_fall_start:
  ld a, ENCOUNTER_TAKEN_HIT
  ld (h_obj_state), a                 ; long form
  xor a
  ld (h_obj_motion_index), a          ; long form
; Code 0x30: falling, through marked blocks too, until the ground; there
; the defeat after the third hit, else the arc away from the player.
encounter_hit_fall:
  encounter_untouchable
  query_at_object
  xor a
  ld (w_query_mark), a
  call query_block_mode_01
  and a
  jp z, encounter_fall_step
  ld a, (w_query_mark)
  and a
  jp nz, encounter_fall_step
  ldh a, (h_obj_counter_flags)
  and $0F
  cp 1
  jr nz, encounter_hit_landing
  ld a, ENCOUNTER_DEFEAT_CODE
  ld (h_obj_state), a                 ; long form
  ld a, $11
  ld (w_progress_flags), a
  ld hl, w_step_timer
  ld (hl), low(360)
  inc l
  ld (hl), high(360)
  request_level_song $01, $36
  ret
encounter_hit_landing:
  object_y_from_query_through_hl
; (the arc away from the player follows, in encounter_arcs.asm)
