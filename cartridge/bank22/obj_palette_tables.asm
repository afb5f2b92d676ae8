; OBJ palette tables, 8-byte entries (four colour words, colour 0 first), the
; tables 0x80 bytes apart; the screens use the entries given here. The colours
; are the stand-in's own.

; OBJ palette 2, entries 0-3.
  org $5902
obj_palette_2_entries:
  dw $08C2, $1183, $1A44, $2305, $1CE6, $25A7, $2E68, $3729
  dw $310A, $39CB, $428C, $4B4D, $452E, $4DEF, $56B0, $5F71

; OBJ palette 0, entries 0-7.
  org $5982
obj_palette_0_entries:
  dw $2769, $2C2A, $34EB, $3DAC, $3B8D, $404E, $490F, $51D0
  dw $4FB1, $5472, $5D33, $65F4, $63D5, $6896, $7157, $7A18
  dw $77F9, $7CBA, $057B, $0E3C, $081D, $10DE, $199F, $2240
  dw $1C21, $24E2, $2DA3, $3664, $3045, $3906, $41C7, $4A88

; OBJ palette 3, entries 0-3.
  org $5A02
obj_palette_3_entries:
  dw $4671, $4F32, $57F3, $5CB4, $5A95, $6356, $6817, $70D8
  dw $6EB9, $777A, $7C3B, $04FC, $02DD, $0B9E, $105F, $1900
