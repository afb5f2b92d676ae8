; The track step: one tick of the track that w_sound_track_ptr names. Its
; first tick initialises it; then it counts its wait down or reads events
; until a wait, and runs the modulation and the output values.

  org $4557
track_step:
  current_track_to_hl
  bit TRACK_ACTIVE, (hl)
  ret z
  bit TRACK_RUNNING_BIT, (hl)
  jr nz, .running
  call initialise_track
.running:
  current_track_to_hl
  ld a, (hl+)
  ld (w_sound_track_flags), a
  ld a, (hl)
  and a
  jr z, .read
  dec (hl)
  jp track_modulation
.read:
  inc hl
  ld a, (hl+)
  ld e, a
  ld a, (hl+)
  ld d, a
  ld a, (hl)
  ld (w_sound_data_bank), a

; DE = the read pointer. A byte below 0x80 is the operand of the running
; status; from 0xBE on a command becomes it. Every command but the wait and
; the end comes back here.
  org $4582
event_read:
  call sound_read_word
  ld a, c
  cp $80
  jr nc, .command
  ld (w_sound_operand), a
  dec de
  ld a, TRACK_STATUS
  call track_field
  ld a, (hl)
  jr .dispatch
.command:
  ld a, b
  ld (w_sound_operand), a
  ld a, c
  cp SEQUENCE_STATUS_FROM
  jr c, .dispatch
  ld a, TRACK_STATUS
  call track_field
  ld (hl), c
  ld a, c
.dispatch:
  cp $D0
  jp nc, note_event
  cp $B1
  jp c, wait_event
  sub $B1
  ld hl, sequence_command_table
; HL = a table of handlers, A = the entry: its handler, DE kept.
jump_to_handler:
  add a, a
  ld c, a
  ld b, 0
  add hl, bc
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  jp hl

; The track is free, and its step ends here.
  org $45C2
end_of_track:
  current_track_to_hl
  ld (hl), 0
  ret

; The commands 0xB1-0xCF.
  org $472A
sequence_command_table:
  dw end_of_track, jump_event, call_event, return_event, loop_event
  dw end_of_track, end_of_track, end_of_track, end_of_track, end_of_track, end_of_track
  dw tempo_command, transpose_command, instrument_command, volume_command
  dw pan_command, bend_command, bend_range_command, lfo_speed_command
  dw lfo_delay_command, lfo_depth_command, lfo_target_command
  dw end_of_track, end_of_track
  dw fine_tune_command, unread_byte_command
  dw end_of_track, end_of_track
  dw extended_command, held_note, note_off

; A = the command below 0xB1: 0x80 does nothing; else a wait by the length
; table, after which the track reads on at the next byte.
  org $4798
wait_event:
  sub $80
  jp z, event_read
  call length_of
  ld b, a
  dec b
  ld a, TRACK_WAIT
  call track_field
  ld (hl), b
  inc hl
  ld (hl), e
  inc hl
  ld (hl), d
  jp track_modulation

; A = the ticks of length code A.
length_of:
  ld c, a
  ld b, 0
  ld hl, length_table
  add hl, bc
  ld a, (hl)
  ret
