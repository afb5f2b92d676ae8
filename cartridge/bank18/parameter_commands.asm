; The commands that set one of the track's parameters from their operand, in
; the room between the driver commands.

  org $4B84
lfo_speed_command:
  ld a, TRACK_LFO_SPEED
  call track_field
  ld a, (w_sound_operand)
  ld (hl+), a
  inc de
  and a
  ld c, $40                   ; speed 0 holds the phase at the middle
  jr z, .phase
  cp $80
  jp nz, event_read
  ld c, 0                     ; speed 0x80 swings from the bottom
.phase:
  ld (hl), c
  jp event_read

  org $4967
transpose_command:
  operand_command TRACK_TRANSPOSE, 0
lfo_delay_command:
  operand_command TRACK_LFO_DELAY, 0
lfo_depth_command:
  operand_command TRACK_LFO_DEPTH, 0

  org $4994
volume_command:
  ld a, (w_sound_operand)
  rlca
  ld c, a
  ld a, TRACK_VOLUME
  ld b, TRACK_VOLUME_CHANGED
  jp store_field

  org $49AF
pan_command:
  signed_operand_command TRACK_PAN, TRACK_PAN_CHANGED
fine_tune_command:
  signed_operand_command TRACK_FINE_TUNE, TRACK_PITCH_CHANGED

  org $49D9
lfo_target_command:
  operand_command TRACK_LFO_TARGET, TRACK_PITCH_CHANGED | TRACK_VOLUME_CHANGED | TRACK_PAN_CHANGED
; Its operand is kept in a byte that nothing reads.
unread_byte_command:
  operand_command TRACK_UNREAD_BYTE, TRACK_PITCH_CHANGED
voice_command:
  operand_command TRACK_VOICE, 0
hw_length_command:
  operand_command TRACK_HW_LENGTH, 0

  org $4A15
sweep_command:
  operand_command TRACK_SWEEP, 0
tail_level_command:
  operand_command TRACK_TAIL_LEVEL, 0
tail_length_command:
  operand_command TRACK_TAIL_LENGTH, 0

; The rates and levels of the envelope: a nibble of attack_decay or of
; sustain_release from the low nibble of the operand.
attack_rate_command:
  ld a, TRACK_ATTACK_DECAY
  jr high_nibble_from_operand
decay_rate_command:
  ld a, TRACK_ATTACK_DECAY
  jr low_nibble_from_operand
sustain_level_command:
  ld a, TRACK_SUSTAIN_RELEASE
  jr high_nibble_from_operand
release_rate_command:
  ld a, TRACK_SUSTAIN_RELEASE
low_nibble_from_operand:
  call track_field
  ld a, (w_sound_operand)
  and $0F
  ld c, a
  ld a, (hl)
  and $F0
  jr nibbles_from_operand
high_nibble_from_operand:
  call track_field
  ld a, (w_sound_operand)
  swap a
  and $F0
  ld c, a
  ld a, (hl)
  and $0F
nibbles_from_operand:
  or c
  ld (hl), a
  inc de
  jp event_read
