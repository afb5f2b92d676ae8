; The driver's start-up: every track and channel free, both groups at tempo
; 0x4A and unity scale, the sound unit on and silent. Guarded calls are
; refused while it runs.
  org $4000
driver_start_up:
  ld a, $FF
  ld (w_sound_flags), a
  ld a, (w_sound_caller_bank)
  push af
  ld hl, w_sound_caller_bank
  ld b, w_sound_tracks - w_sound_caller_bank
  xor a
.clear_globals:
  ld (hl+), a
  dec b
  jr nz, .clear_globals
  pop af
  ld (w_sound_caller_bank), a
  ld a, TICK
  ld (w_sound_tempo), a
  ld (w_sound_tempo + 2), a
  ld (w_sound_tempo + 5), a
  ld (w_sound_tempo + 7), a
  ld a, $40
  ld (w_sound_tempo + 1), a
  ld (w_sound_tempo + 6), a
  ld a, $FF
  ld (w_sound_wave_loaded), a
  xor a
  ld hl, w_sound_tracks
  ld de, TRACK_RECORD_SIZE
  ld b, 8
.free_tracks:
  ld (hl), a
  add hl, de
  dec b
  jr nz, .free_tracks
  ld hl, w_sound_channels
  ld e, CHANNEL_RECORD_SIZE
  ld b, 4
.free_channels:
  ld (hl), a
  add hl, de
  dec b
  jr nz, .free_channels
  ld a, $80
  ldh (rNR52), a
  xor a
  ldh (rNR51), a
  ld a, $08                   ; volume 0, rising: silent with the DAC on
  ldh (rNR12), a
  ldh (rNR22), a
  ldh (rNR42), a
  ld a, $80
  ldh (rNR14), a
  ldh (rNR24), a
  ldh (rNR44), a
  xor a
  ldh (rNR30), a
  dec a
  ldh (rNR51), a
  ld a, $77
  ldh (rNR50), a
  xor a
  ld (w_sound_flags), a
  jp map_caller_bank
