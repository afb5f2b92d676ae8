; The note envelope: the phase starts and the per-frame handlers of the
; attack, the decay and sustain, the release and the tail. The sound unit's
; own envelope ramps channels 1, 2 and 4; the image in env_reg follows it on
; the clock and is written only at the phases' boundaries.

; A new note: towards the peak, from volume 0 rising, unless the attack is
; instant.
  org $4CAB
note_start_envelope:
  call env_target_peak
  ld a, CHANNEL_ATTACK_DECAY
  call channel_field
  ld a, (hl)
  swap a
  rate_period
  jr z, decay_start
  or $08
  ld de, CHANNEL_ENV_REG - CHANNEL_ATTACK_DECAY
  add hl, de
  ld (hl+), a
  ld (hl), 0
  jp exit_with_writes

; A release request: falling from the current volume at the release rate;
; the note ends at once when it is silent or the release instant.
  org $4CCF
release_start:
  ld a, CHANNEL_SUSTAIN_RELEASE
  call channel_field
  ld c, (hl)
  ld de, CHANNEL_ENV_REG - CHANNEL_SUSTAIN_RELEASE
  add hl, de
  ld a, (hl)
  and $F0
  jp z, end_of_note
  ld b, a
  ld a, c
  cpl
  and $0E
  jp z, end_of_note
  rrca
  or b
  jp start_envelope_phase

  org $4CEE
envelope_attack:
  ld a, (w_sound_track_flags)
  bit TRACK_VOLUME_CHANGED_BIT, a
  call nz, env_target_peak
  call volume_step_due
  jr nc, .reached
  ld a, (hl)
  cp $F0
  jr nc, .decay
  ld b, a
  add a, $10
  ld (hl), a
  call wave_level_change
.reached:
  ld a, (hl-)
  cp (hl)
.decay:
  jr nc, decay_start
  jp exit_without_envelope

; From the peak towards the sustain level at the decay rate; an instant decay
; holds the sustain level, or ends the note when that level is 0.
  org $4D13
decay_start:
  xor a
  call channel_field
  res 4, (hl)
  ld de, CHANNEL_ENV_TARGET
  add hl, de
  ld a, (hl)
  push af
  call env_target_sustain
  ld c, a
  ld de, $10000 + CHANNEL_ATTACK_DECAY - CHANNEL_ENV_TARGET
  add hl, de
  ld a, (hl+)
  pop de
  cpl
  and $0E
  jr z, .hold
  rrca
  or d
  jr .start
.hold:
  call sustain_level_zero
  jr z, end_of_note
  ld a, c
.start:
  ld de, CHANNEL_ENV_REG - CHANNEL_SUSTAIN_RELEASE
  add hl, de
  jp start_envelope_phase

  org $4D42
envelope_decay:
  ld a, (w_sound_track_flags)
  bit TRACK_VOLUME_CHANGED_BIT, a
  call nz, env_target_sustain
  call volume_step_due
  jr c, .step
  ld a, (hl)
  and 7
  jr nz, .compare
; Holding: a changed sustain level is written.
  ld a, (hl-)
  cp (hl)
  jp z, exit_with_writes
.hold:
  ld a, (hl+)
  ld (hl), a
  jp exit_writing_envelope
.step:
  ld a, (hl)
  ld b, a
  sub $10
  jr c, .done
  ld (hl), a
  call wave_level_change
.compare:
  dec hl
  ld a, (hl+)
  or $0F
  cp (hl)
  jr c, exit_without_envelope
.done:
  call sustain_level_zero
  jr z, end_of_note
  ld de, CHANNEL_ENV_TARGET - CHANNEL_SUSTAIN_RELEASE
  add hl, de
  jr .hold

  org $4D7B
envelope_release:
  call volume_step_due
  jr nc, exit_without_envelope
  ld a, (hl)
  ld b, a
  sub $10
  jr c, end_of_note
  ld (hl), a
  call wave_level_change
  jr exit_without_envelope

; The tail holds the track's tail level for tail_length frames when the
; track level, tail level and tail length are all set; else the channel is
; freed.
  org $4D94
end_of_note:
  ld a, TRACK_TAIL_LEVEL
  call track_field
  ld a, (hl+)
  and a
  jr z, free_channel
  ld c, a
  ld a, (hl)
  and a
  jr z, free_channel
  ld e, a
  ld a, TRACK_OUT_VOLUME
  call track_field
  ld a, (hl)
  and a
  jr z, free_channel
  ld b, a
  call multiply_nibbles
  round_level
  ld b, a
  xor a
  call channel_field
  ld a, (hl)
  and $8F
  ld (hl), a
  ld a, CHANNEL_ENV_REG
  call channel_field
  ld (hl), b
  inc hl
  ld (hl), e
  jr exit_writing_envelope

; HL = env_clock, the frames the tail still lasts.
  org $4DC9
envelope_tail:
  dec (hl)
  jr z, free_channel
  jp exit_with_writes
