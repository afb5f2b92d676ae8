; Song 0x135, game state 6's: the Ode to Joy (a public-domain melody) in C,
; eight bars in four tracks that loop: the melody, a held harmony, the bass
; and the drums. A quarter note is 12 ticks.

; A note of LENGTH ticks (1-24, the length codes' own values) and its wait.
ode_note macro length, note
  db $CF + (length), note, $80 + (length)
  endm

ODE_QUARTER equ 12
ODE_DOTTED equ 18
ODE_EIGHTH equ 6
ODE_HALF equ 24
ODE_C equ $3C
ODE_D equ $3E
ODE_E equ $40
ODE_F equ $41
ODE_G equ $43

; The melody's first three bars, which both halves of the tune begin with;
; its first note sets the velocity.
ode_line macro
  db $CF + ODE_QUARTER, ODE_E, $10, $80 + ODE_QUARTER
  ode_note ODE_QUARTER, ODE_E
  ode_note ODE_QUARTER, ODE_F
  ode_note ODE_QUARTER, ODE_G
  ode_note ODE_QUARTER, ODE_G
  ode_note ODE_QUARTER, ODE_F
  ode_note ODE_QUARTER, ODE_E
  ode_note ODE_QUARTER, ODE_D
  ode_note ODE_QUARTER, ODE_C
  ode_note ODE_QUARTER, ODE_C
  ode_note ODE_QUARTER, ODE_D
  ode_note ODE_QUARTER, ODE_E
  endm

; A bar of the held harmony or of the bass: two half notes.
ode_bar macro note
  ode_note ODE_HALF, note
  ode_note ODE_HALF, note
  endm

  org SONG_HEADERS + 2 * SONG_HEADER_SIZE
song_ode_to_joy:
  db 4, 0
  dw .melody, .harmony, .bass, .drums
.melody:                        ; channel 1, half duty
  db $CD, $01, $02, $BF, $60
.melody_loop:
  ode_line
  ode_note ODE_DOTTED, ODE_E
  ode_note ODE_EIGHTH, ODE_D
  ode_note ODE_HALF, ODE_D
  ode_line
  ode_note ODE_DOTTED, ODE_D
  ode_note ODE_EIGHTH, ODE_C
  ode_note ODE_HALF, ODE_C
  db $B2
  dw .melody_loop
.harmony:                       ; channel 2, softer: G under C, B under G
  db $CD, $01, $09, $BF, $40
.harmony_loop:
  db $E7, $37, $0C, $98
  ode_note ODE_HALF, $37
  ode_bar $3B
  ode_bar $37
  ode_bar $3B
  ode_bar $37
  ode_bar $3B
  ode_bar $37
  ode_note ODE_HALF, $3B
  ode_note ODE_HALF, $37
  db $B2
  dw .harmony_loop
.bass:                          ; channel 3, wave pattern 0: C and G
  db $CD, $01, $10
.bass_loop:
  db $E7, $30, $10, $98
  ode_note ODE_HALF, $30
  ode_bar $2B
  ode_bar $30
  ode_bar $2B
  ode_bar $30
  ode_bar $2B
  ode_bar $30
  ode_note ODE_HALF, $2B
  ode_note ODE_HALF, $30
  db $B2
  dw .bass_loop
.drums:                         ; channel 4: a kick and a snare a beat each
  db $CD, $01, $40
.drums_loop:
  db $DB, $30, $1F, $8C
  ode_note ODE_QUARTER, $3C
  db $B2
  dw .drums_loop
