; Metasprite frame tables of bank 02: 16-bit pointers to frames of 4-byte
; entries (dy, dx, tile, attributes) ended by 0x80, for 8 x 16 sprites.
; Stand-in data: each frame draws tiles of its own around the origin.

; The scene records' frames 0-25.
  org $724C
scene_frames:
  dw .frame_0, .frame_1, .frame_2, .frame_3, .frame_4, .frame_5, .frame_6
  dw .frame_7, .frame_8, .frame_9, .frame_10, .frame_11, .frame_12, .frame_13
  dw .frame_14, .frame_15, .frame_16, .frame_17, .frame_18, .frame_19, .frame_20
  dw .frame_21, .frame_22, .frame_23, .frame_24, .frame_25
.frame_0:
  db $F0, $F4, $00, $00, $F0, $FC, $02, $00, $F0, $04, $04, $00, $80
.frame_1:
  db $F0, $F4, $04, $01, $F0, $FC, $06, $01, $F0, $04, $08, $01, $80
.frame_2:
  db $F0, $F4, $08, $02, $F0, $FC, $0A, $02, $F0, $04, $0C, $02, $80
.frame_3:
  db $F0, $F4, $0C, $03, $F0, $FC, $0E, $03, $F0, $04, $10, $03, $80
.frame_4:
  db $F0, $F4, $10, $04, $F0, $FC, $12, $04, $F0, $04, $14, $04, $80
.frame_5:
  db $F0, $F4, $14, $05, $F0, $FC, $16, $05, $F0, $04, $18, $05, $80
.frame_6:
  db $F0, $F4, $18, $06, $F0, $FC, $1A, $06, $F0, $04, $1C, $06, $80
.frame_7:
  db $F0, $F4, $1C, $07, $F0, $FC, $1E, $07, $F0, $04, $20, $07, $80
.frame_8:
  db $F0, $F4, $20, $00, $F0, $FC, $22, $00, $F0, $04, $24, $00, $80
.frame_9:
  db $F0, $F4, $24, $01, $F0, $FC, $26, $01, $F0, $04, $28, $01, $80
.frame_10:
  db $F0, $F4, $28, $02, $F0, $FC, $2A, $02, $F0, $04, $2C, $02, $80
.frame_11:
  db $F0, $F4, $2C, $03, $F0, $FC, $2E, $03, $F0, $04, $30, $03, $80
.frame_12:
  db $F0, $F4, $30, $04, $F0, $FC, $32, $04, $F0, $04, $34, $04, $80
.frame_13:
  db $F0, $F4, $34, $05, $F0, $FC, $36, $05, $F0, $04, $38, $05, $80
.frame_14:
  db $F0, $F4, $38, $06, $F0, $FC, $3A, $06, $F0, $04, $3C, $06, $80
.frame_15:
  db $F0, $F4, $3C, $07, $F0, $FC, $3E, $07, $F0, $04, $40, $07, $80
.frame_16:
  db $F0, $F4, $40, $00, $F0, $FC, $42, $00, $F0, $04, $44, $00, $80
.frame_17:
  db $F0, $F4, $44, $01, $F0, $FC, $46, $01, $F0, $04, $48, $01, $80
.frame_18:
  db $F0, $F4, $48, $02, $F0, $FC, $4A, $02, $80
.frame_19:
  db $F0, $F4, $4C, $03, $F0, $FC, $4E, $03, $80
.frame_20:
  db $F0, $F4, $50, $04, $F0, $FC, $52, $04, $80
.frame_21:
  db $F0, $F4, $54, $05, $F0, $FC, $56, $05, $80
.frame_22:
  db $F0, $F4, $58, $06, $F0, $FC, $5A, $06, $80
.frame_23:
  db $F0, $F4, $5C, $07, $F0, $FC, $5E, $07, $80
  org $73A0
.frame_24:
  db $F0, $F4, $60, $00, $F0, $FC, $62, $00, $F0, $04, $64, $00, $00, $F4, $66, $00, $00, $FC, $68, $00, $00, $04, $6A, $00, $80
.frame_25:
  db $F0, $F4, $64, $01, $F0, $FC, $66, $01, $F0, $04, $68, $01, $00, $F4, $6A, $01, $00, $FC, $6C, $01, $00, $04, $6E, $01, $80

; Type 1 effects, frames 0-3.
  org $741E
burst_frames:
  dw .frame_0, .frame_1, .frame_2, .frame_3
.frame_0:
  db $F0, $F8, $C0, $00, $F0, $00, $C2, $00, $80
.frame_1:
  db $F0, $F8, $C4, $00, $F0, $00, $C6, $00, $80
.frame_2:
  db $F0, $F8, $C8, $00, $F0, $00, $CA, $00, $80
.frame_3:
  db $F0, $F8, $CC, $00, $F0, $00, $CE, $00, $80

; Frames of the camera-relative sprite of w_draw_sprite.
  org $761B
marker_frames:
  dw .frame_0, .frame_1, .frame_2, .frame_3, .frame_4
.frame_0:
  db $F0, $F8, $D0, $01, $F0, $00, $D2, $01, $80
.frame_1:
  db $F0, $F8, $D4, $01, $F0, $00, $D6, $01, $80
.frame_2:
  db $F0, $F8, $D8, $01, $F0, $00, $DA, $01, $80
.frame_3:
  db $F0, $F8, $DC, $01, $F0, $00, $DE, $01, $80
.frame_4:
  db $F0, $F8, $E0, $01, $F0, $00, $E2, $01, $80

; Type 3 effects, frames 1-4 drawn.
  org $767A
splash_frames:
  dw .frame_0, .frame_1, .frame_2, .frame_3, .frame_4
.frame_0:
  db $F0, $F8, $E0, $02, $F0, $00, $E2, $02, $80
.frame_1:
  db $F0, $F8, $E4, $02, $F0, $00, $E6, $02, $80
.frame_2:
  db $F0, $F8, $E8, $02, $F0, $00, $EA, $02, $80
.frame_3:
  db $F0, $F8, $EC, $02, $F0, $00, $EE, $02, $80
.frame_4:
  db $F0, $F8, $F0, $02, $F0, $00, $F2, $02, $80

; Type 2 effects, frames 0-4.
  org $76CB
puff_frames:
  dw .frame_0, .frame_1, .frame_2, .frame_3, .frame_4
.frame_0:
  db $F0, $F8, $F0, $03, $F0, $00, $F2, $03, $80
.frame_1:
  db $F0, $F8, $F4, $03, $F0, $00, $F6, $03, $80
.frame_2:
  db $F0, $F8, $F8, $03, $F0, $00, $FA, $03, $80
.frame_3:
  db $F0, $F8, $FC, $03, $F0, $00, $FE, $03, $80
.frame_4:
  db $F0, $F8, $00, $03, $F0, $00, $02, $03, $80
