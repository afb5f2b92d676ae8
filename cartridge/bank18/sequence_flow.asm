; The sequences' flow: call, jump, return and the counted loop, their
; addresses in the track's own bank.

; A call keeps up to five return addresses; a sixth ends the track.
  org $47B9
call_event:
  ld a, TRACK_CALL_DEPTH
  call track_field
  ld a, (hl)
  cp $0A
  jp nc, end_of_track
  add a, 2
  ld (hl), a
  add a, TRACK_CALL_STACK - 2 - TRACK_CALL_DEPTH
  ld c, a
  ld b, 0
  add hl, bc
  ld a, e
  add a, 2
  ld (hl+), a
  ld a, d
  adc a, 0
  ld (hl), a
  jr jump_event

  org $47DD
jump_event:
  call sound_read_word
  ld d, b
  ld e, c
  jp event_read

; Without a return address held the passage runs on in line.
  org $47E5
return_event:
  ld a, TRACK_CALL_DEPTH
  call track_field
  ld a, (hl)
  and a
  jp z, event_read
  sub 2
  ld (hl), a
  add a, TRACK_CALL_STACK - TRACK_CALL_DEPTH
  ld c, a
  ld b, 0
  add hl, bc
  ld e, (hl)
  inc hl
  ld d, (hl)
  jp event_read

; The passage back to the address plays `count` times (0: without end); the
; track's one loop count is 0 again afterwards.
  org $4807
loop_event:
  inc de
  ld a, (w_sound_operand)
  and a
  jr z, jump_event
  ld b, a
  ld a, TRACK_LOOP_COUNT
  call track_field
  ld a, (hl)
  inc a
  ld (hl), a
  cp b
  jr nz, jump_event
  ld (hl), 0
  inc de
  inc de
  jp event_read
