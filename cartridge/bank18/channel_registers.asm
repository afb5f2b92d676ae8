; The channel's registers: the note start, the frequency, the panning, the
; envelope and the silence. w_sound_chan_reg, the low byte of the channel's
; NRx2, selects the registers: NRx1 below it, NRx3 and NRx4 above.

; The duty or wave pattern and the length counter; the noise channel
; restarts here.
  org $4E8B
note_start_registers:
  ld a, CHANNEL_VOICE
  call channel_field
  ld a, (w_sound_chan_reg)
  ld c, a
  cp WAVE_CHANNEL
  jr z, .wave
  jr nc, .noise
  ld a, (hl+)
  and 3
  rrca
  rrca
  ld b, a
  ld a, (hl+)
  and a
  jr z, .pulse_registers
  cpl
  inc a
  and $3F
  or b
  ld b, a
  ld a, $40
.pulse_registers:
  inc c
  inc c
  ld (c), a
  dec c
  dec c
  dec c
  ld a, b
  ld (c), a
  dec c
  ld a, (hl)
  ld (c), a
  ret
; Wave RAM is loaded only when the note needs another pattern (with the DAC
; off: the note event has silenced the channel).
.wave:
  ld a, (hl+)
  sub $10
  ld b, a
  ld a, (hl)
  and a
  jr z, .wave_start
  cpl
  inc a
  ldh (rNR31), a
  ld a, $40
.wave_start:
  ldh (rNR34), a
  ld a, (w_sound_wave_loaded)
  cp b
  ret z
  ld a, b
  ld (w_sound_wave_loaded), a
  ld l, a
  ld h, 0
  add hl, hl
  add hl, hl
  add hl, hl
  add hl, hl
  ld de, wave_patterns
  add hl, de
  ld de, rWAVE_RAM
  ld b, 16
.load_pattern:
  ld a, (hl+)
  ld (de), a
  inc de
  dec b
  jr nz, .load_pattern
  ret
.noise:
  ldh a, (rNR43)
  and $F7
  ld b, a
  ld a, (hl+)
  and 1
  rlca
  rlca
  rlca
  or b
  ldh (rNR43), a
  ld a, (hl)
  and a
  jr z, .noise_start
  cpl
  inc a
  ldh (rNR41), a
  ld a, $40
.noise_start:
  or $80
  ldh (rNR44), a
  ret

; The note plus the owner's pitch offset, its fraction moving the frequency
; linearly to the next semitone. The tone channels keep sounding (length
; enable kept, no trigger; the trigger byte is kept for the envelope write),
; the wave channel an octave up for the same pitch; the noise channel
; restarts.
  org $4F0A
frequency_write:
  current_track_to_hl
  ld de, TRACK_OUT_PITCH
  add hl, de
  ld a, (hl+)
  ld e, a
  ld d, (hl)
  current_channel_to_hl
  ld bc, CHANNEL_PITCH_NOTE
  add hl, bc
  ld a, (hl)
  add a, d
  ld b, a
  ld a, (w_sound_chan_reg)
  cp NOISE_CHANNEL
  jr z, .noise
  cp WAVE_CHANNEL
  ld a, b
  jr nz, .tone
  add a, 12
.tone:
  push hl
  push de
  call note_frequency
  pop de
  ld b, a
  ld c, e
  push hl
  call multiply
  ld de, $00FF
  add hl, de
  ld a, h
  pop hl
  add a, l
  ld l, a
  ld a, h
  adc a, 0
  ld h, a
  ld a, (w_sound_chan_reg)
  inc a
  ld c, a
  ld a, l
  ld (c), a
  inc c
  ld a, (c)
.length_enable:
  and $40
  or h
  ld (c), a
  or $80
  pop hl
  ld de, CHANNEL_TRIGGER_BYTE - CHANNEL_PITCH_NOTE
  add hl, de
  ld (hl), a
  ret
; x = 12 - n: from 0xC0 up clock shift (x >> 2) AND 0x0F with divisor code
; 4 + (x AND 3), below it shift 0 and code x AND 3; the 7-step bit is kept.
.noise:
  ld a, 12
  sub b
  ld d, a
  and 3
  ld b, a
  ld a, d
  cp $C0
  jr c, .noise_registers
  add a, a
  add a, a
  and $F0
  or 4
  or b
  ld b, a
.noise_registers:
  ld c, low(rNR43)
  ld a, (c)
  and $08
  or b
  ld (c), a
  inc c
  ld a, (c)
  or $80
  ld (c), a
  ret

; The channel's two NR51 bits: out_pan from -128 to -65 the left terminal
; only, from 64 to 127 the right only, else both.
  org $4F82
panning_write:
  ld a, TRACK_OUT_PAN
  call track_field
  ld a, (w_sound_chan_reg)
  sub low(rNR12)
  ld b, $11
.channel_bits:
  jr z, .pan
  sla b
  sub 5
  jr .channel_bits
.pan:
  ld c, b
  ld a, (hl)
  and $C0
  cp $80
  jr nz, .not_left
  ld a, $F0
  jr .one_terminal
.not_left:
  cp $40
  jr nz, .terminals
  ld a, $0F
.one_terminal:
  and b
  ld c, a
.terminals:
  ldh a, (rNR51)
  ld d, a
  ld a, b
  cpl
  and d
  or c
  ldh (rNR51), a
  ret

; Channels 1 and 2 restart with the new envelope at their frequency, the
; noise channel restarts; the wave channel's output level follows the
; volume's top two bits, and a silent wave channel starts.
  org $4FCA
envelope_write:
  current_channel_to_hl
  ld de, CHANNEL_ENV_REG
  add hl, de
  ld a, (w_sound_chan_reg)
  ld c, a
  cp WAVE_CHANNEL
  jr z, .wave
  ld a, (hl+)
  ld (c), a
  inc hl
  ld a, c
  cp NOISE_CHANNEL
  jr z, .noise
  inc c
  inc c
  ld a, (hl)
  ld (c), a
  ret
.noise:
  ldh a, (rNR44)
  or $80
  ldh (rNR44), a
  ret
.wave:
  ld a, (hl+)
  sub $40
  xor $C0
  rrca
  ldh (rNR32), a
  inc hl
  inc c
  inc c
  ldh a, (rNR30)
  bit 7, a
  ret nz
.start_wave:
  ld a, $80
  ldh (rNR30), a
  ld a, (hl)
  ld (c), a
  ret

; Channels 1, 2 and 4 at volume 0 with their DACs on, restarted; the wave
; channel's DAC off.
  org $5007
silence:
  ld a, (w_sound_chan_reg)
  ld c, a
  cp WAVE_CHANNEL
  jr z, .wave
  ld a, $08
  ld (c), a
  inc c
  inc c
  ld a, $80
  ld (c), a
  ret
.wave:
  xor a
  ldh (rNR30), a
  ret
