; The track's LFO, once a tick after its events: a triangle of its phase,
; held at the middle while a note's delay runs, scaled by its depth onto the
; pitch, the level or the panning. An output that changes sets its change
; flag; the output values follow.

  org $45CD
track_modulation:
  ld a, TRACK_LFO_DELAY_COUNT
  call track_field
  ld a, (hl)
  and a
  jr z, .advance
  dec (hl)
  ld a, TRACK_LFO_PHASE
  call track_field
  ld a, $40
  ld (hl), a
  jr .triangle
.advance:
  ld a, TRACK_LFO_SPEED
  call track_field
  ld a, (hl+)
  add a, (hl)
  ld (hl), a
.triangle:
  add a, a
  jr nc, .rising
  cpl
.rising:
  ld (w_sound_lfo_value), a
  ld c, a
  ld a, TRACK_LFO_DEPTH
  call track_field
  ld a, (hl+)
  add a, (hl)
  ld e, a                     ; E = the depth
  ld b, a
  call multiply
  ld d, h                     ; D = the triangle scaled by it
  ld a, TRACK_LFO_TARGET
  call track_field
  ld a, (hl+)
  and a
  jr z, .pitch
  dec a
  jr z, .volume
  dec a
  jp nz, output_values
  call .swing
  add a, a
  and $E0
  ld b, TRACK_PAN_CHANGED
  jr .first_byte
.volume:
  ld a, d
  add a, a
  cpl
  and $F0
  ld b, TRACK_VOLUME_CHANGED
.first_byte:
  cp (hl)
  jp z, output_values
  ld (hl), a
  ld a, b
  jr .changed
; Eight times the swing, signed, in both bytes of lfo_out.
.pitch:
  call .swing
  sign_extend_to_bc
  double_bc
  double_bc
  double_bc
  ld e, 0
  ld a, c
  cp (hl)
  jr z, .low_kept
  ld (hl), a
  ld e, TRACK_PITCH_CHANGED
.low_kept:
  inc hl
  ld a, b
  cp (hl)
  jr z, .high_kept
  ld (hl), a
  ld e, TRACK_PITCH_CHANGED
.high_kept:
  ld a, e
.changed:
  ld hl, w_sound_track_flags
  or (hl)
  ld (hl), a
  jp output_values
; A = the scaled triangle less half the depth: the swing about the middle.
.swing:
  ld a, e
  srl a
  ld c, a
  ld a, d
  sub c
  ret
