; The envelope's levels, each a nibble product rounded up: the attack peak
; P = scale(note level, track level), the sustain target S = scale(track
; level, scale(sustain level, note level)); and the wave channel's level
; steps, which only the output level's top two bits can show.

; Z when the note's sustain level is 0; HL = its sustain_release.
  org $4E13
sustain_level_zero:
  ld hl, w_sound_chan_ptr
  ld a, (hl+)
  ld h, (hl)
  add a, CHANNEL_SUSTAIN_RELEASE
  ld l, a
  ld a, (hl)
  and $F0
  ret

  org $4E1F
env_target_peak:
  ld a, CHANNEL_VELOCITY
  call channel_field
  ld c, (hl)
; C = a level: env_target = scale(track level, C), also in A; HL =
; env_target.
env_target_of_track_level:
  ld a, TRACK_OUT_VOLUME
  call track_field
  ld b, (hl)
  ld a, CHANNEL_ENV_TARGET
  call channel_field
  call multiply_nibbles
  round_level
  ld (hl), a
  ret

; A = S, stored as the target; HL = env_target.
  org $4E44
env_target_sustain:
  ld a, CHANNEL_VELOCITY
  call channel_field
  ld b, (hl)
  ld a, CHANNEL_SUSTAIN_RELEASE
  call channel_field
  ld c, (hl)
  call multiply_nibbles
  round_level
  ld c, a
  jp env_target_of_track_level

; HL = env_reg after a volume step from B: the wave channel's level is
; written when its top two bits changed.
  org $4E74
wave_level_change:
  ld a, (w_sound_chan_reg)
  cp WAVE_CHANNEL
  ret nz
  ld a, (hl)
  xor b
  and $C0
  ret z
  ld a, (w_sound_track_flags)
  or 1 << TRACK_VOLUME_CHANGED_BIT
  ld (w_sound_track_flags), a
  ret

; HL = env_reg; carry when a volume step is due (a period q set and env_clock
; at q or more), the clock then restarted.
  org $4FB7
volume_step_due:
  ld a, CHANNEL_ENV_CLOCK
  call channel_field
  dec hl
  ld a, (hl+)
  and 7
  jr z, .not_due
  dec a
  cp (hl)
  jr nc, .not_due
  ld (hl), 0
.not_due:
  dec hl
  ret
