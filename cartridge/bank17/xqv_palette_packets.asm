; The Super Quorvel palette-select packets and their senders: entry A of a
; table of 16-byte packets, at the table's base + 16 x A, goes to the packet
; sender. Returns as the sender: B = C = E = 0, HL past the entry.

; HL = base + A x 16, the product in 16 bits, then the packet sent.
xqv_send_table_entry macro base
  ld d, 0
  add a, a
  rl d
  add a, a
  rl d
  add a, a
  rl d
  add a, a
  rl d
  ld e, a
  ld hl, base
  add hl, de
  call xqv_send_packet
  ret
  endm

  org $4000
xqv_single_palette_packet:
  xqv_send_table_entry xqv_single_palettes

  org $4017
xqv_layout_palette_packet:
  xqv_send_table_entry xqv_layout_palettes

; A palette select: four palettes of the adapter's store, then the control
; byte (bit 7 set, bits 0-5 the layout, bit 6 only in the start-up's entry).
xqv_palette_select macro p0, p1, p2, p3, control
  db $0A << 3 | 1
  dw p0, p1, p2, p3
  db control
  ds 6, 0
  endm

; Layout n with four palettes.
xqv_layout_entry macro p0, p1, p2, p3, layout
  xqv_palette_select p0, p1, p2, p3, $80 | layout
  endm

  org $416E
xqv_layout_palettes:
  xqv_layout_entry $0F, $10, $11, $12, $01  ; 0
  xqv_layout_entry $0E, $04, $00, $00, $08
  xqv_layout_entry $0C, $0D, $00, $00, $02
  xqv_layout_entry $0C, $0D, $17, $18, $03
  xqv_layout_entry $13, $03, $16, $15, $04
  xqv_layout_entry $13, $14, $15, $16, $05  ; 5
  xqv_layout_entry $0B, $19, $00, $00, $08
  xqv_layout_entry $15, $02, $04, $03, $06
  xqv_layout_entry $05, $05, $13, $04, $07
  xqv_layout_entry $0C, $0D, $00, $00, $09
  xqv_layout_entry $1B, $1C, $1D, $1E, $0A  ; 10
  xqv_layout_entry $1B, $1C, $1D, $1E, $0B
  xqv_layout_entry $02, $25, $00, $00, $0C
  xqv_layout_entry $03, $02, $00, $00, $0D
  xqv_layout_entry $02, $25, $07, $05, $0E
  xqv_layout_entry $02, $25, $07, $05, $0F  ; 15
  xqv_layout_entry $07, $02, $00, $00, $10
  xqv_layout_entry $09, $25, $00, $00, $11
  xqv_layout_entry $0A, $03, $00, $00, $12
  xqv_layout_entry $20, $0B, $00, $00, $13
  xqv_layout_entry $20, $0B, $00, $00, $14  ; 20
  xqv_layout_entry $09, $25, $01, $00, $15
  xqv_layout_entry $05, $01, $00, $00, $16
  xqv_layout_entry $0E, $04, $00, $00, $17
  xqv_layout_entry $0E, $04, $00, $00, $18
  xqv_layout_entry $21, $22, $23, $24, $19  ; 25
  xqv_layout_entry $21, $22, $26, $27, $1A
  xqv_layout_entry $21, $22, $26, $27, $1B
  xqv_layout_entry $06, $06, $13, $03, $07
  xqv_layout_entry $0F, $10, $11, $12, $1C

; Palette n first, palette 0 elsewhere, layout 0; entry 0 also carries bit 6.
xqv_single_entry macro palette
  xqv_layout_entry palette, 0, 0, 0, $00
  endm

xqv_single_palettes:
  xqv_palette_select $00, 0, 0, 0, $C0  ; 0
  xqv_single_entry $01
  xqv_single_entry $02
  xqv_single_entry $03
  xqv_single_entry $04
  xqv_single_entry $05  ; 5
  xqv_single_entry $06
  xqv_single_entry $07
  xqv_single_entry $08
  xqv_single_entry $09
  xqv_single_entry $0A  ; 10
  xqv_single_entry $0B
  xqv_single_entry $13
  xqv_single_entry $1A
  xqv_single_entry $1F
