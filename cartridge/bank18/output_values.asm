; The track's output values for the channels it holds, each recomputed when
; its change flag is set: the pitch offset, the panning and the level.

; Between two ticks of its group a running track only refreshes them.
  org $4545
track_refresh:
  current_track_to_hl
  ld a, (hl)
  cp TRACK_RUNNING
  ret c
  ld (w_sound_track_flags), a
  jp output_values

; From w_sound_track_flags, which goes back into the record's flags at the end.
  org $468B
output_values:
  ld a, (w_sound_track_flags)
  bit 2, a
  jr z, .panning
  ld a, TRACK_FINE_TUNE
  call track_field
  ld a, (hl)
  sign_extend_to_bc
  double_bc
  ld a, TRACK_BEND_AMOUNT
  call add_track_word
  ld a, TRACK_PITCH_OFFSET
  call add_track_word
  ld a, TRACK_LFO_TARGET
  call track_field
  ld a, (hl)
  and a
  jr nz, .pitch
  ld a, TRACK_LFO_OUT
  call add_track_word
.pitch:
  ld a, TRACK_OUT_PITCH
  call track_field
  ld (hl), c
  inc hl
  ld (hl), b
.panning:
  ld a, (w_sound_track_flags)
  bit 0, a
  jr z, .volume
  ld a, TRACK_PAN
  call track_field
  ld a, (hl+)
  add a, (hl)
  ld c, a
  ld a, TRACK_LFO_TARGET
  call track_field
  ld a, (hl+)
  cp 2
  jr nz, .pan
  ld a, c
  add a, (hl)
  ld c, a
.pan:
  ld a, TRACK_OUT_PAN
  call track_field
  ld (hl), c
; The volume scaled, rounded up to a level: 0, 0x40, 0x80, 0xC0 or 0xFF.
.volume:
  ld a, (w_sound_track_flags)
  bit 1, a
  jr z, .flags
  ld a, TRACK_VOLUME
  call track_field
  ld a, (hl+)
  ld b, a
  ld c, (hl)
  call multiply_nibbles
  add a, $0F
  and $F0
  cp $40
  jr c, .quarters
  ld a, $FF
  jr .level
.quarters:
  rlca
  rlca
.level:
  ld c, a
  ld a, TRACK_LFO_TARGET
  call track_field
  ld a, (hl+)
  dec a
  jr nz, .out_volume
  ld b, (hl)
  call multiply_nibbles
  add a, $0F
  and $F0
  ld c, a
.out_volume:
  ld a, TRACK_OUT_VOLUME
  call track_field
  ld (hl), c
.flags:
  xor a
  call track_field
  ld a, (w_sound_track_flags)
  ld (hl), a
  ret
