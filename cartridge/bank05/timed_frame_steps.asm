; Two-frame toggles and short timed sequences of the player's states. The
; toggles are paced by h_frame_tick, the rhythms and sequences by the tick
; and step bytes of w_player_anim_counter. No step bounds the step byte it
; indexes with or adds: out-of-range values count on.

SFX_HANG_SWING equ $0C
SFX_SWIM_STROKE equ $0F

; State 0x11: bit 0 of the frame flips every 8th tick, with its sound.
  org $739B
toggle_frame_bit_0:
  ldh a, (h_frame_tick)
  and 7
  ret nz
  ld hl, w_player_frame
  ld a, (hl)
  xor 1
  ld (hl), a
  request_player_sound SFX_HANG_SWING
  ret

; Swimming (through 05:633C): every 16th tick the step byte flips between 0
; and 1 and the frame is the base (0x14, or 0x17 on facing 1) plus twice the
; step byte; the stroke sounds with the base frame.
  org $73E4
animate_swimming:
  ldh a, (h_frame_tick)
  and $0F
  ret nz
  ld a, (w_player_anim_counter)
  xor 1
  ld (w_player_anim_counter), a
  add a
  ld b, a
  ld a, (w_player_facing)
  cp 1
  ld a, $14
  jr nz, .base
  ld a, $17
.base:
  add b
  ld (w_player_frame), a
  ld a, b
  and a
  ret nz
  request_player_sound SFX_SWIM_STROKE
  ret

; The swimming dash (state 0x21): frame base + 1 on the step byte's 6th count,
; base + 2 on its 14th, which also lets a later reset walk. The step byte wraps
; past 0xFF, so the two come again every 256 calls.
  org $7411
animate_swimming_dash:
  ld a, (w_player_anim_counter)
  inc a
  ld (w_player_anim_counter), a
  cp 6
  ld b, 1
  jr z, .frame
  cp $0E
  ret nz
  ld b, 2
  xor a
  ld (w_player_reset_stand), a
.frame:
  ld a, (w_player_facing)
  cp 1
  ld a, b
  jr nz, .facing_0
  add $17
  ld (w_player_frame), a
  ret
  ds 6
.facing_0:
  add $14
  ld hl, w_player_frame
  ld (hl), a
  ret

; State 0x18: two frames in a rhythm of 48 calls, the tick byte turning the
; step at 0x20 and again, cleared, at 0x30.
  org $7442
animate_hanging:
  ld a, (w_player_anim_counter + 1)
  inc a
  ld (w_player_anim_counter + 1), a
  cp $20
  jr z, .turn
  cp $30
  ret c
  xor a
  ld (w_player_anim_counter + 1), a
.turn:
  ld a, (w_player_anim_counter)
  xor 1
  ld (w_player_anim_counter), a
  ld e, a
  ld d, 0
  ld hl, hanging_frames_facing_0
  ld a, (w_player_facing)
  cp 1
  jr nz, .facing
  ld hl, hanging_frames_facing_1
.facing:
  add hl, de
  ld a, (hl)
  ld (w_player_frame), a
  ret

  org $7473
hanging_frames_facing_0:
  db $10, $11
hanging_frames_facing_1:
  db $12, $13

; State 0x19: every 16th tick the step byte flips between 0 and 2, added to
; the base (0x14 on facing 0, 0x17 otherwise); the stroke sounds with the
; base frame.
  org $7477
animate_climbing:
  ld a, (h_frame_tick)
  and $0F
  ret nz
  ld a, (w_player_anim_counter)
  xor 2
  ld (w_player_anim_counter), a
  ld b, a
  ld a, (w_player_facing)
  and a
  ld a, $14
  jr z, .base
  ld a, $17
.base:
  add b
  ld (w_player_frame), a
  ld a, b
  and a
  ret nz
  request_player_sound SFX_SWIM_STROKE
  ret

; State 0x19's other branch: the frame advances as the tick byte reaches 0x10
; and 0x24 (and again 256 calls later, the byte wrapping).
  org $74A3
advance_frame_on_ticks:
  ld hl, w_player_anim_counter + 1
  inc (hl)
  ld a, (hl)
  cp $10
  jr z, .advance
  cp $24
  ret nz
.advance:
  ld hl, w_player_frame
  inc (hl)
  ret

; Two frames in a rhythm of 12 calls, written on every call: 0x1B and 0x1C on
; facing 1, 0x1D and 0x1E otherwise.
  org $74B8
animate_two_frames:
  ld a, (w_player_anim_counter + 1)
  inc a
  ld (w_player_anim_counter + 1), a
  ld b, 0
  cp 6
  jr c, .frame
  ld b, 1
  cp $0C
  jr c, .frame
  ld b, 0
  xor a
  ld (w_player_anim_counter + 1), a
.frame:
  ld a, (w_player_facing)
  cp 1
  ld a, b
  jp nz, .facing_0
  add $1B
  jp .store
.facing_0:
  add $1D
.store:
  ld (w_player_frame), a
  ret

; The throws (states 0x26 and 0x28): steps of the durations at DE, the shorter
; ones while bit 6 of h_player_submode is set; each completed step adds 1 to
; h_player_submode, whose low nibble the state ends on, and advances the frame
; unless the nibble has reached the stop value.
timed_throw_step macro durations, charged_durations, stop
  ldh a, (h_player_submode)
  bit 6, a
  ld hl, durations
  jr z, .durations
  ld l, low(charged_durations)
.durations:
  ld a, (w_player_anim_counter)
  ld e, a
  ld d, 0
  add hl, de
  ld a, (hl)
  ld b, a
  ld hl, w_player_anim_counter + 1
  inc (hl)
  ld a, (hl)
  cp b
  ret c
  ld (hl), 0
  dec hl
  inc (hl)                        ; the step byte
  ldh a, (h_player_submode)
  inc a
  ld (h_player_submode), a
  and $0F
  cp stop
  ret z
  ld hl, w_player_frame
  inc (hl)
  ret
  endm

  org $74E6
animate_throw:
  timed_throw_step throw_durations, charged_throw_durations, $0A

  org $751E
throw_durations:
  db 5, 5, 8, 6
charged_throw_durations:
  db 3, 3, 8, 6

  org $7526
animate_air_throw:
  timed_throw_step air_throw_durations, charged_air_throw_durations, 8

  org $755E
air_throw_durations:
  db 4, 7
charged_air_throw_durations:
  db 3, 3
  db 0                            ; read by nothing
