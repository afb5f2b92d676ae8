; Notes: a note byte's length (0 for the held note 0xCE), then its parameters
; (a note number 0x24-0x7F, a velocity 0x00-0x1F, a length extension
; 0x20-0x23, each at most once), then the note claims its channel.

  org $4A69
held_note:
  xor a
  jr note_event.length

  org $4A6D
note_event:
  sub $CF
  call length_of
.length:
  ld c, a
  ld a, TRACK_LENGTH
  call track_field
  ld (hl), c
  ld b, 0                     ; the kinds given: bit 0 note, 1 velocity, 2 extension
  ld a, (w_sound_operand)
.parameter:
  cp $80
  jr nc, note_start
  cp $24
  jr nc, .note_number
  cp $20
  jr nc, .extension
  bit 1, b
  jr nz, note_start
  set 1, b
  add a, a
  add a, a
  add a, a
  or 7
  ld c, a
  ld a, TRACK_VELOCITY
  jr .store
.note_number:
  bit 0, b
  jr nz, note_start
  set 0, b
  ld c, a
  ld a, TRACK_NOTE
.store:
  call track_field
  ld (hl), c
  jr .next
.extension:
  bit 2, b
  jr nz, note_start
  set 2, b
  ld c, a
  ld a, TRACK_LENGTH
  call track_field
  ld a, (hl)
  add a, c
  ld (hl), a
.next:
  inc de
  call sound_read_byte
  ld a, c
  jr .parameter

; The note's instrument picks its channel: it takes the channel when that is
; free or releasing, or from a lower priority, or at equal priority from an
; owner code not above its own; else the note is dropped.
  org $4AC1
note_start:
  push de
  call transposed_note
  ld (w_sound_arg_e), a
  ld (w_sound_arg_d), a
  ld a, TRACK_LFO_DELAY
  call track_field
  ld a, (hl+)
  ld (hl), a
  ld a, (w_sound_track_flags)
  bit TRACK_DRUM_MODE, a
  jr z, .channel
  ld a, (w_sound_arg_e)
  add a, 4
  call instrument_address
  call copy_instrument
  ld a, (hl)                  ; the drum's own pitch
  ld (w_sound_arg_d), a
.channel:
  ld a, TRACK_VOICE
  call track_field
  ld a, (hl)
  cp $08
  jr nc, .not_first
  call walk_channel_1
  jr .arbitrate
.not_first:
  cp $10
  jr nc, .not_second
  call walk_channel_2
  jr .arbitrate
.not_second:
  cp $40
  jr nc, .noise
  call walk_channel_3
  jr .arbitrate
.noise:
  call walk_channel_4
.arbitrate:
  call owner_code
  ld (w_sound_id_arg + 1), a
  ld c, a
  ld a, TRACK_PRIORITY
  call track_field
  ld a, (hl)
  ld (w_sound_id_arg), a
  ld b, a
  current_channel_to_hl
  bit CHANNEL_HOLDS_NOTE, (hl)
  jr z, .take
  inc hl
  ld a, (hl)
  cp b
  jr c, .take
  jr nz, .drop
  inc hl
  ld a, c
  cp (hl)
  jr c, .drop
; The channel's record: priority, owner, note, track, then the track's
; velocity, length and instrument, a zero and the pitch's note.
.take:
  call silence
  current_channel_to_hl
  ld (hl), CHANNEL_NEW_NOTE
  inc hl
  ld a, (w_sound_id_arg)
  ld (hl+), a
  ld a, (w_sound_id_arg + 1)
  ld (hl+), a
  ld a, (w_sound_arg_e)
  ld (hl+), a
  ld a, (w_sound_track_ptr)
  ld (hl+), a
  ld a, (w_sound_track_ptr + 1)
  ld (hl+), a
  ld d, h
  ld e, l
  ld a, TRACK_VELOCITY
  call track_field
  ld b, 7
  call copy_short
  xor a
  ld (de), a
  inc de
  ld a, (w_sound_arg_d)
  ld (de), a
.drop:
  pop de
  jp event_read

; A = the track's note plus its transpose.
transposed_note:
  ld a, TRACK_TRANSPOSE
  call track_field
  ld c, (hl)
  ld a, TRACK_NOTE
  call track_field
  ld a, (hl)
  add a, c
  ret

; A = the owner code of the track being ticked: 4 less its slot, plus 0x80
; in the effect group.
owner_code:
  ld a, (w_sound_flags)
  and 1 << EFFECT_GROUP
  add a, a
  add a, a
  ld hl, w_sound_loop_count
  or (hl)
  ret
