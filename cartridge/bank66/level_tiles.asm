; Synthetic data: the four tiles of the levels 0, 1 and 50 in the table of the
; monochrome model, 64 bytes a level in level order (the other levels' entries
; are zero).

; Level 0.
  org $4000 + 0 * LEVEL_TILES_BYTES
  db $01, $08, $0F, $16, $1D, $24, $2B, $32, $39, $40, $47, $4E, $55, $5C, $63, $6A
  db $71, $78, $7F, $86, $8D, $94, $9B, $A2, $A9, $B0, $B7, $BE, $C5, $CC, $D3, $DA
  db $E1, $E8, $EF, $F6, $FD, $04, $0B, $12, $19, $20, $27, $2E, $35, $3C, $43, $4A
  db $51, $58, $5F, $66, $6D, $74, $7B, $82, $89, $90, $97, $9E, $A5, $AC, $B3, $BA
; Level 1.
  org $4000 + 1 * LEVEL_TILES_BYTES
  db $26, $2D, $34, $3B, $42, $49, $50, $57, $5E, $65, $6C, $73, $7A, $81, $88, $8F
  db $96, $9D, $A4, $AB, $B2, $B9, $C0, $C7, $CE, $D5, $DC, $E3, $EA, $F1, $F8, $FF
  db $06, $0D, $14, $1B, $22, $29, $30, $37, $3E, $45, $4C, $53, $5A, $61, $68, $6F
  db $76, $7D, $84, $8B, $92, $99, $A0, $A7, $AE, $B5, $BC, $C3, $CA, $D1, $D8, $DF
; Level 50.
  org $4000 + 50 * LEVEL_TILES_BYTES
  db $3B, $42, $49, $50, $57, $5E, $65, $6C, $73, $7A, $81, $88, $8F, $96, $9D, $A4
  db $AB, $B2, $B9, $C0, $C7, $CE, $D5, $DC, $E3, $EA, $F1, $F8, $FF, $06, $0D, $14
  db $1B, $22, $29, $30, $37, $3E, $45, $4C, $53, $5A, $61, $68, $6F, $76, $7D, $84
  db $8B, $92, $99, $A0, $A7, $AE, $B5, $BC, $C3, $CA, $D1, $D8, $DF, $E6, $ED, $F4
