; Animation steps that repeat a cycle of four frames, the step in the first
; byte of w_player_anim_counter. The wrap test is "equal to 4": a step byte
; above 3 is not brought back, it counts on and reads the bytes behind the
; tables (until it wraps past 0xFF).

; The walk cycle: each frame shows for D calls, counted in the tick byte, D
; shortening as the walking ramp counter grows (9, 7, 5, 3, then 2 from 0x10);
; the footstep sound as the cycle returns to step 0.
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
  ld a, (w_player_anim_counter + 1)
  inc a
  ld (w_player_anim_counter + 1), a
  cp b
  ret c
  xor a
  ld (w_player_anim_counter + 1), a
  next_cycle_step
  ld e, a
  ld d, 0
  ld a, (w_player_facing)
  cp 1
  jp z, .facing_1                 ; each facing stores its own frame: the
  ld hl, walking_frames_facing_0  ; footstep's call lies at 70BC
  add hl, de
  ld a, (hl)
  ld (w_player_frame), a
  jp .sound
.facing_1:
  ld hl, walking_frames_facing_1
  add hl, de
  ld a, (hl)
  ld (w_player_frame), a
.sound:
  call sound_footstep
  ret

  org $70C0
walking_frames_facing_0:
  db $03, $04, $05, $06
walking_frames_facing_1:
  db $07, $08, $09, $0A

; Walking with an object: a step every 4th tick (every 8th while bit 7 of
; h_player_submode is set), frames 0x18-0x1B or 0x1C-0x1F.
  org $70C8
animate_walking_holding:
  ld b, 3
  ldh a, (h_player_submode)
  bit 7, a
  jr z, .paced
  ld b, 7
.paced:
  ldh a, (h_frame_tick)
  and b
  jr nz, .done
  next_cycle_step
  ld b, a
  ld hl, w_player_frame
  ld a, (w_player_facing)
  dec a
  ld a, b
  jr z, .facing_1
  add $18
  ld (hl), a
  jp .sound
.facing_1:
  add $1C
  ld (hl), a
.sound:
  call sound_footstep
.done:
  ret

; The dash: the dash sound's count on every call; a step on odd ticks, or on
; every 4th tick while the player is carried; frames 0-3 or 4-7.
  org $730C
animate_dash:
  call sound_every_sixth
  ld a, (w_player_carried)
  and a
  jr z, .odd_ticks
  ldh a, (h_frame_tick)
  and 3
  ret nz
  jr .step
.odd_ticks:
  ldh a, (h_frame_tick)
  bit 0, a
  ret z
.step:
  next_cycle_step
  ld b, a
  ld a, (w_player_facing)
  cp 1
  ld a, b
  jr z, .facing_1
  ld hl, w_player_frame
  ld (hl), a
  ret
.facing_1:
  add 4
  ld hl, w_player_frame
  ld (hl), a
  ret

; The dash jump: a step every 4th tick, frames 8-0x0B or 0x0C-0x0F.
  org $7342
animate_dash_jump:
  ldh a, (h_frame_tick)
  and 3
  ret nz
  next_cycle_step
  ld b, a
  ld a, (w_player_facing)
  cp 1
  jr z, .facing_1
  ld a, 8
  jr .base
  ds 2
.facing_1:
  ld a, $0C
.base:
  add b
  ld (w_player_frame), a
  ret

; Crawling: a step every 8th tick, the crawl sound as each cycle completes.
  org $7368
animate_crawling:
  ld a, (h_frame_tick)            ; the long form: the sound's call lies at 7383
  and 7
  ret nz
  ld a, (w_player_facing)
  cp 1
  ld de, crawling_frames_facing_0
  jr nz, .facing
  ld de, crawling_frames_facing_1
.facing:
  ld a, (w_player_anim_counter)
  inc a
  cp 4
  jr nz, .step
  call sound_cycle_wrap
  xor a
.step:
  ld (w_player_anim_counter), a
  ld l, a
  ld h, 0
  add hl, de
  ld a, (hl)
  ld (w_player_frame), a
  ret

  org $7393
crawling_frames_facing_0:
  db $0B, $0C, $0D, $0C
crawling_frames_facing_1:
  db $0E, $0F, $10, $0F

; Sliding: the slide sound's tick test on every call; a step every 4th tick,
; frames 7 down to 4, or 3 down to 0.
  org $73B1
animate_sliding:
  call sound_every_eighth_tick
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ld hl, w_player_anim_counter
  inc (hl)
  ld a, (hl)
  cp 4
  jr nz, .step
  xor a
  ld (hl), a
.step:
  ld d, 0
  ld e, (hl)
  ld hl, sliding_frames_facing_0
  ld a, (w_player_facing)
  cp 1
  jr nz, .facing
  ld hl, sliding_frames_facing_1
.facing:
  add hl, de
  ld a, (hl)
  ld (w_player_frame), a
  ret

  org $73DC
sliding_frames_facing_0:
  db $07, $06, $05, $04
sliding_frames_facing_1:
  db $03, $02, $01, $00

; State 0x08's animation: walking or crawling in place by the posture and the
; direction buttons. A newly pressed direction shows the cycle's first frame
; with the counters cleared; a held one runs the cycle; none stands, with the
; counters cleared.
  org $7563
animate_walk_or_stand:
  ld a, (w_player_crouch)
  and a
  jr nz, walk_or_stand_crouched
  ld a, (w_joy_pressed)
  and DIRECTION_LEFT_RIGHT
  jr nz, walk_or_stand_start
  ld a, (w_joy_held)
  and DIRECTION_LEFT_RIGHT
  jp nz, animate_walking
  clear_anim_counters
  frame_by_facing $00, $02, dec a
walk_or_stand_start:
  clear_anim_counters
  frame_by_facing $03, $07, dec a
walk_or_stand_crouched:
  ld a, (w_joy_pressed)
  and DIRECTION_LEFT_RIGHT
  jr nz, walk_or_stand_crouch_start
  ld a, (w_joy_held)
  and DIRECTION_LEFT_RIGHT
  jp nz, animate_crawling
  clear_anim_counters
  frame_by_facing $0B, $0E, cp 1
walk_or_stand_crouch_start:
  clear_anim_counters
  frame_by_facing $0B, $0E, cp 1
