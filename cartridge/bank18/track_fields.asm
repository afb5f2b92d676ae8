; The current track's fields, for the sequence player.

; HL = the field at offset A of the record that w_sound_track_ptr names.
  org $4680
track_field:
  ld hl, w_sound_track_ptr
  add a, (hl)
  inc hl
  ld h, (hl)
  ld l, a
  ret nc
  inc h
  ret

; BC = BC + the word at the current track's field A.
  org $48BE
add_track_word:
  call track_field
  ld a, (hl+)
  add a, c
  ld c, a
  ld a, (hl)
  adc a, b
  ld b, a
  ret

; C into the current track's field A, the change flags B added; the command's
; operand is consumed and the track reads on.
  org $48D8
store_field:
  call track_field
  ld (hl), c
  ld hl, w_sound_track_flags
  ld a, b
  or (hl)
  ld (hl), a
  inc de
  jp event_read
