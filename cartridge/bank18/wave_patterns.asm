; The wave patterns: one wave RAM image each, 32 samples of 4 bits, the high
; nibble of each byte first. Pattern 10's last six bytes are the sound
; table's first entry. SYNTHETIC, in the shapes the instruments name.

  org $538F
wave_patterns:
; 0: a sine-like wave
  db $8A, $BC, $DE, $FF, $FF, $ED, $CB, $A8, $75, $43, $21, $00, $00, $12, $34, $57
; 1: a triangle
  db $01, $23, $45, $67, $89, $AB, $CD, $EF, $FE, $DC, $BA, $98, $76, $54, $32, $10
; 2: a falling sawtooth
  db $FF, $EE, $DD, $CC, $BB, $AA, $99, $88, $77, $66, $55, $44, $33, $22, $11, $00
; 3: a falling ramp with a long flat middle
  db $FE, $DC, $BA, $98, $88, $88, $88, $88, $88, $88, $88, $88, $76, $54, $32, $10
; 4-7: pulses of 4, 8, 12 and 16 samples at full level
  db $FF, $FF, $00, $00, $00, $00, $00, $00, $00, $00, $00, $00, $00, $00, $00, $00
  db $FF, $FF, $FF, $FF, $00, $00, $00, $00, $00, $00, $00, $00, $00, $00, $00, $00
  db $FF, $FF, $FF, $FF, $FF, $FF, $00, $00, $00, $00, $00, $00, $00, $00, $00, $00
  db $FF, $FF, $FF, $FF, $FF, $FF, $FF, $FF, $00, $00, $00, $00, $00, $00, $00, $00
; 8 and 9: a pulse of 8 and of 4 samples, zeros, a falling ramp from 15 to 1
  db $FF, $FF, $FF, $FF, $00, $00, $00, $00, $0F, $ED, $CB, $A9, $87, $65, $43, $21
  db $FF, $FF, $00, $00, $00, $00, $00, $00, $0F, $ED, $CB, $A9, $87, $65, $43, $21
; 10: a short irregular shape, running on into the sound table
  db $9F, $C6, $3A, $E1, $7D, $B4, $F8, $52, $C9, $6E
