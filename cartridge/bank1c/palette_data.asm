; Palette data in the layout of palette memory: colour c of palette p at
; byte 8p + 2c, each a 15-bit colour word (red bits 0-4, green 5-9, blue
; 10-14). The colours are the stand-in's own.

; OBJ palettes 0-2 that go with every level palette set; palette 2 is also
; the OBJ palette 4 of the screens without a tile set of their own.
  org $43E8
level_obj_palettes:
  dw $0003, $0868, $10CD, $1932, $256A, $2DCF, $3634, $3E99
fixed_obj_palette:
  dw $7C1F, $5D1F, $3E1F, $1F1F

; Eight palettes of white, then eight of black, read as BG or OBJ palettes.
  org $4430
white_palettes:
  dw $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF
  dw $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF
  dw $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF
  dw $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF, $7FFF
black_palettes:
  ds 64, 0

; The level palette sets, 64 bytes each: all eight BG palettes of set n at
; 4D06 + 64 * n; the levels use sets 0 to 8.
  org $4D06
palette_sets:
  dw $0000, $24E1, $49C2, $6EA3, $04A4, $2985, $4E66, $7347
  dw $0948, $2E29, $530A, $77EB, $0DEC, $32CD, $57AE, $788F
  dw $1290, $3771, $5852, $7D33, $1734, $3815, $5CF6, $01D7
  dw $1BD8, $3CB9, $619A, $067B, $1C7C, $415D, $663E, $0B1F
  dw $0823, $2D04, $51E5, $76C6, $0CC7, $31A8, $5689, $7B6A
  dw $116B, $364C, $5B2D, $7C0E, $160F, $3AF0, $5FD1, $00B2
  dw $1AB3, $3F94, $6075, $0556, $1F57, $4038, $6519, $09FA
  dw $23FB, $44DC, $69BD, $0E9E, $249F, $4960, $6E41, $1322
  dw $1046, $3527, $5A08, $7EE9, $14EA, $39CB, $5EAC, $038D
  dw $198E, $3E6F, $6350, $0431, $1E32, $4313, $67F4, $08D5
  dw $22D6, $47B7, $6898, $0D79, $277A, $485B, $6D3C, $121D
  dw $281E, $4CFF, $71C0, $16A1, $2CA2, $5183, $7664, $1B45
  dw $1869, $3D4A, $622B, $070C, $1D0D, $41EE, $66CF, $0BB0
  dw $21B1, $4692, $6B73, $0C54, $2655, $4B36, $6C17, $10F8
  dw $2AF9, $4FDA, $70BB, $159C, $2F9D, $507E, $755F, $1A20
  dw $3021, $5502, $79E3, $1EC4, $34C5, $59A6, $7E87, $2368
  dw $208C, $456D, $6A4E, $0F2F, $2530, $4A11, $6EF2, $13D3
  dw $29D4, $4EB5, $7396, $1477, $2E78, $5359, $743A, $191B
  dw $331C, $57FD, $78DE, $1DBF, $37A0, $5881, $7D62, $2243
  dw $3844, $5D25, $0206, $26E7, $3CE8, $61C9, $06AA, $2B8B
  dw $28AF, $4D90, $7271, $1752, $2D53, $5234, $7715, $1BF6
  dw $31F7, $56D8, $7BB9, $1C9A, $369B, $5B7C, $7C5D, $213E
  dw $3B3F, $5C00, $00E1, $25C2, $3FC3, $60A4, $0585, $2A66
  dw $4067, $6548, $0A29, $2F0A, $450B, $69EC, $0ECD, $33AE
  dw $30D2, $55B3, $7A94, $1F75, $3576, $5A57, $7F38, $2019
  dw $3A1A, $5EFB, $03DC, $24BD, $3EBE, $639F, $0460, $2941
  dw $4342, $6423, $0904, $2DE5, $47E6, $68C7, $0DA8, $3289
  dw $488A, $6D6B, $124C, $372D, $4D2E, $720F, $16F0, $3BD1
  dw $38F5, $5DD6, $02B7, $2798, $3D99, $627A, $075B, $283C
  dw $423D, $671E, $0BFF, $2CC0, $46C1, $6BA2, $0C83, $3164
  dw $4B65, $6C46, $1127, $3608, $4C09, $70EA, $15CB, $3AAC
  dw $50AD, $758E, $1A6F, $3F50, $5551, $7A32, $1F13, $43F4
  dw $4118, $65F9, $0ADA, $2FBB, $45BC, $6A9D, $0F7E, $305F
  dw $4A40, $6F21, $1002, $34E3, $4EE4, $73C5, $14A6, $3987
  dw $5388, $7469, $194A, $3E2B, $542C, $790D, $1DEE, $42CF
  dw $58D0, $7DB1, $2292, $4773, $5D74, $0255, $2736, $4817
