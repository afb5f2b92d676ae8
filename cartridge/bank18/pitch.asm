; Note numbers to the sound unit's frequency values, and the tables of
; lengths and of the lowest octave's periods.

; A = a note number: HL = its frequency value, A = the step to the next
; semitone at its octave. Notes below 0x24 sound as 0x24, from 0xA7 up as
; 0xA7; each octave up halves the period and the step, rounding halves up.
  org $501D
note_frequency:
  sub $24
  jr nc, .limited_below
  xor a
.limited_below:
  cp $84
  jr c, .in_range
  ld a, $83
.in_range:
  ld b, 0
.octave:
  cp 12
  jr c, .semitone
  sub 12
  inc b
  jr .octave
.semitone:
  ld c, a
  add a, a
  add a, c
  ld e, a
  ld d, 0
  ld hl, lowest_octave
  add hl, de
  ld e, (hl)
  inc hl
  ld d, (hl)
  inc hl
  ld c, (hl)
  ld a, b
  and a
  jr z, .frequency
.halve_period:
  sra d
  rr e
  dec a
  jr nz, .halve_period
  jr nc, .halve_step
  inc de
.halve_step:
  srl c
  dec b
  jr nz, .halve_step
  ld a, c
  adc a, 0
  ld c, a
.frequency:
  ld hl, $0800
  add hl, de
  ld a, c
  ret

; The ticks of each length code 1-48 (code 0 is never used).
  org $50A6
length_table:
  db 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24
  db 28, 30, 32, 36, 40, 42, 44, 48, 52, 54, 56, 60, 64, 66, 68, 72, 76, 78, 80, 84, 88, 90, 92, 96

; C to B of the lowest octave: minus the period, then the step to the next.
semitone macro period, step
  dw -period & $FFFF
  db step
  endm

lowest_octave:
  semitone 2004, $70
  semitone 1891, $6A
  semitone 1785, $64
  semitone 1685, $5F
  semitone 1591, $59
  semitone 1501, $54
  semitone 1417, $50
  semitone 1337, $4B
  semitone 1262, $47
  semitone 1192, $43
  semitone 1125, $3F
  semitone 1062, $3C
