; PLACEHOLDERS of their own translation: the animations of standing, walking
; and the air, and the footstep sound. Each keeps its step in the first byte of
; w_player_anim_counter and its ticks in the second.

; Standing: the look-up frame while Up is held; otherwise the idle cycle of
; four steps, 128, 8, 8 and 8 frames long.
  org $7001
animate_standing:
  ld a, (w_joy_held)
  bit 6, a                        ; Up
  jr z, .idle
  ld a, (w_player_facing)
  cp 1
  ld a, $12
  jr z, .up
  ld a, $11
.up:
  ld (w_player_frame), a
  ret
.idle:
  ld a, (w_player_anim_counter)
  ld e, a
  ld d, 0
  ld hl, idle_step_lengths
  add hl, de
  ld b, (hl)
  ld hl, w_player_anim_counter + 1
  inc (hl)
  ld a, (hl)
  cp b
  jr c, .frame
  ld (hl), 0
  ld a, e
  inc a
  cp 4
  jr nz, .step
  xor a
.step:
  ld e, a
  ld (w_player_anim_counter), a
.frame:
  jr idle_frame

  org $7049
idle_step_lengths:
  db $80, 8, 8, 8
idle_frames_left:
  db 0, $17, 0, $17
idle_frames_right:
  db 2, $18, 2, $18

; The frame of step E (D = 0).
  org $7055
idle_frame:
  ld hl, idle_frames_left
  ld a, (w_player_facing)
  cp 1
  jr nz, .facing
  ld hl, idle_frames_right
.facing:
  add hl, de
  ld a, (hl)
  ld (w_player_frame), a
  ret

; Walking: four frames, each shown for a number of frames that shortens as the
; walking step counter grows; the footstep sound at the cycle's start.
  org $7068
animate_walking:
  ld a, (w_player_state_counter)
  ld b, 9
  cp 4
  jr c, .delay
  ld b, 7
  cp 8
  jr c, .delay
  ld b, 5
  cp $0C
  jr c, .delay
  ld b, 3
  cp $10
  jr c, .delay
  ld b, 2
.delay:
  ld hl, w_player_anim_counter + 1
  inc (hl)
  ld a, (hl)
  cp b
  ret c
  ld (hl), 0
  dec hl
  ld a, (hl)
  inc a
  cp 4
  jr nz, .step
  xor a
.step:
  ld (hl), a
  ld e, a
  ld d, 0
  ld hl, walking_frames_left
  ld a, (w_player_facing)
  cp 1
  jr nz, .facing
  ld hl, walking_frames_right
.facing:
  add hl, de
  ld a, (hl)
  ld (w_player_frame), a
  call sound_footstep
  ret

  org $70C0
walking_frames_left:
  db 3, 4, 5, 6
walking_frames_right:
  db 7, 8, 9, $0A

; The air: the waiting pose for 7 frames, then the rest pose; Down held while
; falling crouches (the fall attack), in a slow two-frame cycle.
  org $70FB
animate_in_air:
  ld a, (w_fall_attack)
  and a
  jr nz, .crouched
  ld a, (w_player_action_timer)
  cp $18
  jr c, .waiting
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jr z, .waiting
  ld a, 1
  ld (w_fall_attack), a
  xor a
  ld (w_player_anim_counter), a
  ld bc, ANIM_STAND
  ld de, $0408                    ; the crouch start
  jr air_pose
.waiting:
  ld a, (w_player_anim_counter)
  cp 7
  jr nc, .rest
  inc a
  ld (w_player_anim_counter), a
  ld de, $0307
  jr air_frame
.rest:
  ld bc, ANIM_STAND
  ld de, $191A
  jr air_pose
.crouched:
  ld a, (w_joy_held)
  bit 7, a
  jr nz, .cycle
  xor a
  ld (w_fall_attack), a
  ld a, 7
  ld (w_player_anim_counter), a
  jr .rest
.cycle:
  ld hl, w_player_anim_counter
  inc (hl)
  ld a, (hl)
  ld bc, ANIM_POSES
  ld de, $1A1D                    ; the cycle's first frame
  cp 8
  jr z, air_pose
  cp $10
  ret nz
  ld (hl), 0
  ld de, $1B1E                    ; the second

; The table BC, then the frame D facing left or E facing right.
air_pose:
  ld a, b
  ld (w_player_anim_table), a
  ld a, c
  ld (w_player_anim_table + 1), a
air_frame:
  ld a, (w_player_facing)
  cp 1
  ld a, e
  jr z, .frame
  ld a, d
.frame:
  ld (w_player_frame), a
  ret
