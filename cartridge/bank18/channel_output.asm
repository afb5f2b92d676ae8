; The channel output, once a frame for each channel after both groups: a
; channel whose owner no longer plays is freed; a pending start programs the
; note or starts its release; otherwise the envelope clock advances and the
; handler of the phase runs. The frame's writes follow: frequency, panning,
; envelope, each as its flag asks.

  org $4C54
channel_output:
  current_channel_to_hl
  bit CHANNEL_IN_USE, (hl)
  ret z
  push hl
  inc hl
  inc hl
  inc hl
  inc hl
  ld a, (hl+)
  ld (w_sound_track_ptr), a
  ld h, (hl)
  ld l, a
  ld a, h
  ld (w_sound_track_ptr + 1), a
  ld a, (hl)
  pop hl
  cp TRACK_RUNNING
  jp c, free_channel
  ld (w_sound_track_flags), a
  bit CHANNEL_START_PENDING, (hl)
  jr nz, .start
; Two clock steps on the frame that ends the 15-frame cycle: 16 in 15.
  ld b, (hl)
  ld de, CHANNEL_ENV_CLOCK
  add hl, de
  ld a, b
  and CHANNEL_PHASE
  jp z, envelope_tail
  inc (hl)
  ld a, (w_sound_env_cycle)
  and a
  jr nz, .phase
  inc (hl)
.phase:
  bit 5, b
  jp z, envelope_release
  bit 4, b
  jp z, envelope_decay
  jp envelope_attack
.start:
  res CHANNEL_START_PENDING, (hl)
  bit 5, (hl)
  jr z, release_start
  call note_start_registers
  ld a, (w_sound_track_flags)
  or TRACK_CHANGE_FLAGS
  ld (w_sound_track_flags), a
; The note start follows (note_envelope.asm).

; The channel is free and silent, and the frame writes nothing more to it.
  org $4DD0
free_channel:
  xor a
  call channel_field
  ld (hl), 0
  jp silence

; The envelope is not written: the sound unit's own envelope runs on (the
; wave channel keeps what a level step decided).
  org $4DDD
exit_without_envelope:
  ld a, (w_sound_chan_reg)
  cp WAVE_CHANNEL
  jr z, exit_with_writes
  ld hl, w_sound_track_flags
  res TRACK_VOLUME_CHANGED_BIT, (hl)
  jr exit_with_writes
; HL = env_reg, A = its new value: a phase starts with its clock at 0.
start_envelope_phase:
  ld (hl+), a
  ld (hl), 0
exit_writing_envelope:
  ld a, (w_sound_track_flags)
  or 1 << TRACK_VOLUME_CHANGED_BIT
  ld (w_sound_track_flags), a
exit_with_writes:
  ld a, (w_sound_track_flags)
  bit 2, a
  call nz, frequency_write
  ld a, (w_sound_track_flags)
  bit 0, a
  call nz, panning_write
  ld a, (w_sound_track_flags)
  bit TRACK_VOLUME_CHANGED_BIT, a
  call nz, envelope_write
  ret
