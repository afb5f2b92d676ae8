; A sound's table entry loaded, and its tracks placed one per record; a placed
; track is initialised at the first tick of its group.

; BC = the id. An id of 0x137 or more ends the calling entry at once.
  org $4302
load_sound:
  ld a, b
  ld (w_sound_id_arg + 1), a
  and a
  jr z, .valid
  cp 1
  jr nz, .invalid
  ld a, c
  cp SOUND_IDS & $FF
  jr nc, .invalid
.valid:
  ld a, c
  ld (w_sound_id_arg), a
  ld h, b
  ld l, c
  add hl, hl
  add hl, bc
  add hl, hl
  ld de, SOUND_TABLE
  add hl, de
  ld a, (hl+)
  ld e, a
  ld a, (hl+)
  ld d, a
  inc de                      ; past the header's two bytes: the track list
  inc de
  ld a, (hl+)
  ld (w_sound_data_bank), a
  ld a, (hl+)
  ld (w_sound_priority), a
  ld a, (hl+)
  ld (w_sound_placement), a
  ld a, (hl)
  ld (w_sound_track_count), a
  ld hl, w_sound_list_ptr
  ld (hl), e
  inc hl
  ld (hl), d
  ret
.invalid:
  pop hl
  jp sound_exit

; Fills the record at w_sound_track_ptr with the sound's next track; Z set
; when it was the last.
  org $4340
place_track:
  current_track_to_hl
  ld (hl), TRACK_PLACED
  inc hl
  inc hl
  ld de, w_sound_list_ptr
  ld a, (de)
  ld (hl+), a
  inc e
  ld a, (de)
  ld (hl+), a
  inc e
  ld a, (de)
  ld (hl+), a
  ld a, (w_sound_id_arg)
  ld (hl+), a
  ld a, (w_sound_id_arg + 1)
  ld (hl+), a
  ld a, (w_sound_priority)
  ld (hl), a
; Counts the sound's next track as done; Z set when none is left.
  org $4364
skip_track:
  ld hl, w_sound_track_count
  dec (hl)
  ret z
  ld hl, w_sound_list_ptr
  ld a, (hl)
  add a, 2
  ld (hl+), a
  ld a, (hl)
  adc a, 0
  ld (hl), a
  ret

; HL = a placed record: running at the start of its sequence, with the
; defaults of a new track.
  org $4376
initialise_track:
  ld (hl), TRACK_RUNNING
  inc hl
  ld (hl), 0
  inc hl
  push hl
  ld e, (hl)
  inc hl
  ld d, (hl)
  inc hl
  ld a, (hl)
  ld (w_sound_data_bank), a
  call sound_read_word
  pop hl
  ld (hl), c
  inc hl
  ld (hl), b
  ld de, 5
  add hl, de
  xor a
  ld b, 6                     ; note, velocity, length, the instrument's first three
  call .zeros
  dec a
  ld (hl+), a
  ld (hl+), a
  xor a
  ld b, 4                     ; status, transpose, pitch offset
  call .zeros
  dec a
  ld (hl+), a                 ; volume
  ld (hl), $40                ; volume scale
  inc hl
  xor a
  ld b, 3                     ; pan, pan offset, bend
  call .zeros
  ld (hl), 2                  ; bend range
  inc hl
  ld b, 4                     ; bend amount, fine tune, one command's operand
  call .zeros
  ld (hl), $17                ; LFO speed
  inc hl
  ld b, 16                    ; the LFO's phase up to out_pitch and out_pan
  call .zeros
  dec a
  ld (hl), a                  ; out_volume
  ret
.zeros:
  ld (hl+), a
  dec b
  jr nz, .zeros
  ret
