; The sequences' parameter commands: each takes its operand (DE on it,
; w_sound_operand its value), consumes it and reads on.

; 0xCD s x: the sub-command s with the byte x after it.
  org $4768
extended_command:
  ld a, (w_sound_operand)
  cp $0C
  jp nc, end_of_track
  inc de
  ld b, a
  call sound_read_byte
  ld a, c
  ld (w_sound_operand), a
  ld a, b
  ld hl, extended_command_table
  jp jump_to_handler

  org $4780
extended_command_table:
  dw end_of_track, voice_command, attack_rate_command, decay_rate_command
  dw sustain_level_command, release_rate_command, tail_level_command, tail_length_command
  dw end_of_track, end_of_track, hw_length_command, sweep_command

; The tempo of the group being ticked.
  org $4825
tempo_command:
  inc de
  ld hl, w_sound_tempo
  ld a, (w_sound_flags)
  bit EFFECT_GROUP, a
  jr nz, .group
  ld hl, w_sound_tempo + 5
.group:
  ld a, (w_sound_operand)
  ld (hl), a
  call tempo_step
  jp event_read

; An instrument's first five bytes, or the drum mode for instrument 0x28.
  org $4890
instrument_command:
  inc de
  ld a, (w_sound_operand)
  cp DRUM_INSTRUMENT
  jr nz, .load
  ld hl, w_sound_track_flags
  set TRACK_DRUM_MODE, (hl)
  jp event_read
.load:
  call instrument_address
  push de
  call copy_instrument
  pop de
  ld hl, w_sound_track_flags
  res TRACK_DRUM_MODE, (hl)
  jp event_read

; HL = an instrument's entry: its first five bytes become the track's; HL
; is left on its sixth, DE past the track's.
copy_instrument:
  push hl
  ld a, TRACK_VOICE
  call track_field
  ld d, h
  ld e, l
  pop hl
  ld b, 5
  jp copy_short

; HL = the instrument table's entry A.
  org $48CB
instrument_address:
  ld l, a
  ld h, 0
  ld b, h
  ld c, l
  add hl, hl
  add hl, bc
  add hl, hl
  ld bc, instrument_table
  add hl, bc
  ret

; The bend amount from the bend and its range: 2 x bend x range, one step
; less for a bend below 0.
  org $48EF
bend_amount:
  ld a, TRACK_BEND
  call track_field
  ld a, (hl+)
  ld c, (hl)
  inc hl
  push hl
  add a, a
  push af
  jr nc, .magnitude
  cpl
.magnitude:
  ld b, a
  call multiply
  pop af
  jr nc, .store
  ld a, l
  cpl
  ld l, a
  ld a, h
  cpl
  ld h, a
  inc hl
.store:
  ld b, h
  ld c, l
  pop hl
  ld (hl), c
  inc hl
  ld (hl), b
  ld hl, w_sound_track_flags
  set 2, (hl)
  jp event_read

bend_command:
  ld a, (w_sound_operand)
  rlca
  add a, $80
  ld c, a
  ld a, TRACK_BEND
  jr bend_range_command.store
bend_range_command:
  ld a, (w_sound_operand)
  ld c, a
  ld a, TRACK_BEND_RANGE
.store:
  call track_field
  ld (hl), c
  inc de
  jr bend_amount
