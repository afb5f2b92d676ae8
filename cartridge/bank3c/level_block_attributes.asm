; The synthetic block attributes (512 bytes, w_block_attr_table in WRAM bank 4,
; colour model): the BG attribute bytes of each block's four tiles in the order
; of the block table. Block n of 0-5 takes palette n (ground with the tiles of
; VRAM bank 1 and platforms flipped across the X axis, so that both show),
; the maps' walls (6), ground (7) and air (78, 7A) as walls, ground and air,
; the others palette 6.

  org $4000
level_block_attributes:
  db $00, $00, $00, $00
  db $09, $09, $09, $09
  db $02, $02, $02, $02
  db $23, $23, $23, $23
  db $04, $04, $04, $04
  db $05, $05, $05, $05
  db $02, $02, $02, $02
  db $09, $09, $09, $09
  ds $70 * 4, $06
  db $00, $00, $00, $00
  ds 4, $06
  db $00, $00, $00, $00
  ds 5 * 4, $06
