; The driver commands: A = 0-6 selects the command, BC its value, D and E the
; effect and music slots (low nibbles) or, for command 0, the groups.

  org $448E
driver_command:
  call command_dispatch
  jp sound_exit

; A >= 7 does nothing; the handler returns to the dispatch's caller.
  org $4494
command_dispatch:
  cp 7
  ret nc
  push af
  ld a, c
  ld (w_sound_id_arg), a
  ld a, b
  ld (w_sound_id_arg + 1), a
  ld hl, w_sound_arg_e
  ld (hl), e
  inc hl
  ld (hl), d
  xor a
  ld (w_sound_track_count), a
  pop af
  rst $28
command_table:
  dw command_tempo_scale, command_pitch_offset, command_volume_scale, command_pan_offset
  dw command_lfo_depth_offset, command_lfo_speed, command_tail

; The selected tracks, one at a time, while bit 7 of their flags is set:
; FIELD_STORE writes the value at HL + BC, after the change flags of
; w_sound_track_count are ORed into the flags.
selected_tracks macro field_store
  call start_masked_walk
.track:
  srl d
  jr nc, .next
  bit TRACK_ACTIVE, (hl)
  jr z, .next
  ld a, (w_sound_track_count)
  or (hl)
  ld (hl), a
  push hl
  add hl, bc
  field_store
  pop hl
.next:
  call next_masked_track
  jr nz, .track
  ret
  endm

store_value_byte macro
  ld a, (w_sound_id_arg + 1)
  ld (hl), a
  endm

store_value_word macro
  ld a, (w_sound_id_arg)
  ld (hl+), a
  ld a, (w_sound_id_arg + 1)
  ld (hl), a
  endm

; BC = the field's offset in the track record; the value is B of the command.
  org $44BA
set_track_byte:
  selected_tracks store_value_byte

; The same with the command's BC, C first.
  org $44D7
set_track_word:
  selected_tracks store_value_word

; D = the eight tracks' selection (effect slots in bits 0-3, music slots in
; bits 4-7), E = 8, HL = the first record.
  org $44F8
start_masked_walk:
  ld a, (w_sound_arg_e)
  and $0F
  swap a
  ld d, a
  ld a, (w_sound_arg_d)
  and $0F
  or d
  ld d, a
  ld e, 8
  ld hl, w_sound_tracks
  ret

; Z set after the eighth record.
  org $450D
next_masked_track:
  ld a, l
  add a, TRACK_RECORD_SIZE
  ld l, a
  ld a, h
  adc a, 0
  ld h, a
  dec e
  ret

; HL = a group's tempo byte, its scale next: the step that follows them is
; max(1, min(0xFF, tempo x scale >> 6)).
  org $483D
tempo_step:
  ld b, (hl)
  inc hl
  ld c, (hl)
  inc hl
  push hl
  call multiply
  ld a, h
  cp $40
  ld a, $FF
  jr nc, .store
  add hl, hl
  add hl, hl
  ld a, h
  and a
  jr nz, .store
  inc a
.store:
  pop hl
  ld (hl), a
  ret

; Command 0: the tempo scale B of the effect group when D is not 0, of the
; music group when E is not 0.
  org $485B
command_tempo_scale:
  ld a, (w_sound_arg_d)
  and a
  jr z, .music
  ld a, (w_sound_id_arg + 1)
  ld (w_sound_tempo + 1), a
  ld hl, w_sound_tempo
  call tempo_step
.music:
  ld a, (w_sound_arg_e)
  and a
  ret z
  ld a, (w_sound_id_arg + 1)
  ld (w_sound_tempo + 6), a
  ld hl, w_sound_tempo + 5
  jp tempo_step

; A track field set through the byte or word routine, with its change flags.
track_field_command macro offset, change_flags, routine
  ld bc, offset
  ld a, change_flags
  ld (w_sound_track_count), a
  jp routine
  endm

  org $4882
command_pitch_offset:
  track_field_command $12, $04, set_track_word

; Command 5: B = 0 or 0x80 also sets the LFO phase, 0x40 or 0.
  org $494A
command_lfo_speed:
  ld a, (w_sound_id_arg + 1)
  and $7F
  ld bc, $1E
  jp nz, set_track_byte
  ld a, (w_sound_id_arg + 1)
  ld (w_sound_id_arg), a
  and a
  ld a, $40
  jr z, .phase
  xor a
.phase:
  ld (w_sound_id_arg + 1), a
  jp set_track_word

  org $4989
command_volume_scale:
  track_field_command $15, $02, set_track_byte

  org $49A4
command_pan_offset:
  track_field_command $17, $01, set_track_byte

  org $49D3
command_lfo_depth_offset:
  ld bc, $21
  jp set_track_byte

; Command 6: C the tail's level, B its length.
  org $4A0F
command_tail:
  ld bc, $26
  jp set_track_word
