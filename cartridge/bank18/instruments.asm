; The instrument table: the five bytes a track's instrument command copies
; (voice, hw_length, sweep, attack_decay, sustain_release) and the pitch of
; the entry played as a drum. voice: below 0x08 channel 1 (duty in bits
; 1-0), 0x08-0x0F channel 2, 0x10-0x3F channel 3 (0x10 + wave pattern), from
; 0x40 channel 4 (bit 0 the 7-step noise). Rates: the high nibble of
; attack_decay the attack, its low nibble the decay, sustain_release the
; sustain level and the release; 0xF and 0xE are instant, 0x0 the slowest.
; SYNTHETIC, in the table's format and grouping.

instrument macro voice, length, sweep, attack_decay, sustain_release, drum_pitch
  db voice, length, sweep, attack_decay, sustain_release, drum_pitch
  endm

GENERAL_DRUM_PITCH equ $3C

  org $50FB
instrument_table:
; 0: a wave instrument of pattern 8; 1-19: channel 1, duties 0-2.
  instrument $18, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
  instrument $00, 0, 0, $FB, $28, GENERAL_DRUM_PITCH
  instrument $01, 0, 0, $FB, $28, GENERAL_DRUM_PITCH
  instrument $02, 0, 0, $FB, $28, GENERAL_DRUM_PITCH
  instrument $00, 0, 0, $FD, $46, GENERAL_DRUM_PITCH
  instrument $01, 0, 0, $FD, $46, GENERAL_DRUM_PITCH
  instrument $02, 0, 0, $FD, $46, GENERAL_DRUM_PITCH
  instrument $00, 0, 0, $F8, $84, GENERAL_DRUM_PITCH
  instrument $01, 0, 0, $F8, $84, GENERAL_DRUM_PITCH
  instrument $02, 0, 0, $F8, $84, GENERAL_DRUM_PITCH
  instrument $00, 0, 0, $C9, $A6, GENERAL_DRUM_PITCH
  instrument $01, 0, 0, $C9, $A6, GENERAL_DRUM_PITCH
  instrument $02, 0, 0, $C9, $A6, GENERAL_DRUM_PITCH
  instrument $00, 0, 0, $FA, $00, GENERAL_DRUM_PITCH
  instrument $01, 0, 0, $FA, $00, GENERAL_DRUM_PITCH
  instrument $02, 0, 0, $FA, $00, GENERAL_DRUM_PITCH
  instrument $01, 0, 0, $FF, $F8, GENERAL_DRUM_PITCH
  instrument $02, 0, 0, $FF, $F8, GENERAL_DRUM_PITCH
  instrument $01, 0, 0, $8C, $C5, GENERAL_DRUM_PITCH
  instrument $02, 0, 0, $8C, $C5, GENERAL_DRUM_PITCH
; 20-29: channel 2.
  instrument $08, 0, 0, $FB, $28, GENERAL_DRUM_PITCH
  instrument $09, 0, 0, $FB, $28, GENERAL_DRUM_PITCH
  instrument $0A, 0, 0, $FB, $28, GENERAL_DRUM_PITCH
  instrument $08, 0, 0, $FD, $46, GENERAL_DRUM_PITCH
  instrument $09, 0, 0, $FD, $46, GENERAL_DRUM_PITCH
  instrument $0A, 0, 0, $FD, $46, GENERAL_DRUM_PITCH
  instrument $09, 0, 0, $F8, $84, GENERAL_DRUM_PITCH
  instrument $0A, 0, 0, $F8, $84, GENERAL_DRUM_PITCH
  instrument $09, 0, 0, $C9, $A6, GENERAL_DRUM_PITCH
  instrument $0A, 0, 0, $FF, $F8, GENERAL_DRUM_PITCH
; 30-39: wave instruments of patterns 0-8.
  instrument $10, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
  instrument $11, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
  instrument $12, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
  instrument $13, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
  instrument $14, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
  instrument $15, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
  instrument $16, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
  instrument $17, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
  instrument $18, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
  instrument $10, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
; 40-49: the drum kit, noise played at each entry's own pitch.
  instrument $41, 10, 0, $FF, $FF, $31
  instrument $41, 0, 0, $F0, $1F, $4F
  instrument $40, 8, 0, $FF, $FF, $3A
  instrument $41, 0, 0, $FB, $0F, $44
  instrument $40, 0, 0, $FA, $0F, $28
  instrument $41, 4, 0, $FF, $FF, $38
  instrument $40, 0, 0, $FC, $2F, $30
  instrument $40, 16, 0, $FF, $FF, $46
  instrument $41, 0, 0, $F9, $0F, $40
  instrument $40, $24, 0, $FF, $FF, $4F
; 50-69: channel 1 with the sweep.
  instrument $02, 0, $15, $FB, $28, GENERAL_DRUM_PITCH
  instrument $02, 0, $16, $FB, $28, GENERAL_DRUM_PITCH
  instrument $02, 0, $17, $FB, $28, GENERAL_DRUM_PITCH
  instrument $02, 0, $1D, $FB, $28, GENERAL_DRUM_PITCH
  instrument $02, 0, $1E, $FB, $28, GENERAL_DRUM_PITCH
  instrument $01, 0, $25, $FD, $06, GENERAL_DRUM_PITCH
  instrument $01, 0, $26, $FD, $06, GENERAL_DRUM_PITCH
  instrument $01, 0, $2D, $FD, $06, GENERAL_DRUM_PITCH
  instrument $01, 0, $2E, $FD, $06, GENERAL_DRUM_PITCH
  instrument $00, 0, $35, $FA, $00, GENERAL_DRUM_PITCH
  instrument $00, 0, $36, $FA, $00, GENERAL_DRUM_PITCH
  instrument $00, 0, $3D, $FA, $00, GENERAL_DRUM_PITCH
  instrument $00, 0, $3E, $FA, $00, GENERAL_DRUM_PITCH
  instrument $02, 0, $45, $F8, $40, GENERAL_DRUM_PITCH
  instrument $02, 0, $4D, $F8, $40, GENERAL_DRUM_PITCH
  instrument $01, 0, $55, $FC, $00, GENERAL_DRUM_PITCH
  instrument $01, 0, $5D, $FC, $00, GENERAL_DRUM_PITCH
  instrument $02, 0, $65, $F9, $20, GENERAL_DRUM_PITCH
  instrument $02, 0, $6D, $F9, $20, GENERAL_DRUM_PITCH
  instrument $02, 0, $75, $FB, $00, GENERAL_DRUM_PITCH
; 70-89: pulse instruments of both channels with further envelopes; 79 and
; 89 sweep.
  instrument $00, 0, 0, $FA, $4C, GENERAL_DRUM_PITCH
  instrument $01, 0, 0, $FA, $4C, GENERAL_DRUM_PITCH
  instrument $02, 0, 0, $FA, $4C, GENERAL_DRUM_PITCH
  instrument $00, 0, 0, $FC, $0C, GENERAL_DRUM_PITCH
  instrument $01, 0, 0, $FC, $0C, GENERAL_DRUM_PITCH
  instrument $02, 0, 0, $FC, $0C, GENERAL_DRUM_PITCH
  instrument $00, 0, 0, $CF, $FA, GENERAL_DRUM_PITCH
  instrument $01, 0, 0, $CF, $FA, GENERAL_DRUM_PITCH
  instrument $02, 0, 0, $CF, $FA, GENERAL_DRUM_PITCH
  instrument $02, 0, $14, $FC, $0C, GENERAL_DRUM_PITCH
  instrument $08, 0, 0, $FA, $4C, GENERAL_DRUM_PITCH
  instrument $09, 0, 0, $FA, $4C, GENERAL_DRUM_PITCH
  instrument $0A, 0, 0, $FA, $4C, GENERAL_DRUM_PITCH
  instrument $08, 0, 0, $FC, $0C, GENERAL_DRUM_PITCH
  instrument $09, 0, 0, $FC, $0C, GENERAL_DRUM_PITCH
  instrument $0A, 0, 0, $FC, $0C, GENERAL_DRUM_PITCH
  instrument $08, 0, 0, $CF, $FA, GENERAL_DRUM_PITCH
  instrument $09, 0, 0, $CF, $FA, GENERAL_DRUM_PITCH
  instrument $0A, 0, 0, $CF, $FA, GENERAL_DRUM_PITCH
  instrument $01, 0, $1C, $CF, $FA, GENERAL_DRUM_PITCH
; 90-100: wave instruments.
  instrument $12, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
  instrument $12, 0, 0, $FA, $4C, GENERAL_DRUM_PITCH
  instrument $14, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
  instrument $14, 0, 0, $FC, $0C, GENERAL_DRUM_PITCH
  instrument $15, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
  instrument $15, 0, 0, $FA, $4C, GENERAL_DRUM_PITCH
  instrument $17, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
  instrument $17, 0, 0, $CF, $FA, GENERAL_DRUM_PITCH
  instrument $1A, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
  instrument $1A, 0, 0, $FC, $0C, GENERAL_DRUM_PITCH
  instrument $11, 0, 0, $F6, $24, GENERAL_DRUM_PITCH
; 101-109: noise of both widths.
  instrument $40, 0, 0, $FB, $0F, $30
  instrument $41, 0, 0, $FB, $0F, $30
  instrument $40, 0, 0, $F8, $4F, $38
  instrument $41, 0, 0, $F8, $4F, $38
  instrument $40, 0, 0, $FD, $0F, $44
  instrument $41, 0, 0, $FD, $0F, $44
  instrument $40, 0, 0, $CA, $8C, $4C
  instrument $41, 0, 0, $CA, $8C, $4C
  instrument $40, 12, 0, $FF, $FF, $3C
