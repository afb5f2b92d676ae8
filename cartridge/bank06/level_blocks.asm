; The synthetic block table (512 bytes, w_block_table): four tile numbers per
; block, top-left, top-right, bottom-left, bottom-right. Air (0) is drawn with
; the blank tile 4, ground (1) with tiles 5-8 of tile set 1, walls (2) with
; tiles 50-53 of tile set 2, platforms (3) with tiles A0-A3 of tile set 3,
; block 4 with the level's picture FA-FD, block 5 with the animated tiles 0-3;
; the maps' walls (6), ground (7) and air (78, 7A) as walls, ground and air;
; the others with tile 9.

  org $4000
level_blocks:
  db $04, $04, $04, $04
  db $05, $06, $07, $08
  db $50, $51, $52, $53
  db $A0, $A1, $A2, $A3
  db $FA, $FB, $FC, $FD
  db $00, $01, $02, $03
  db $50, $51, $52, $53
  db $05, $06, $07, $08
  ds $70 * 4, $09
  db $04, $04, $04, $04
  ds 4, $09
  db $04, $04, $04, $04
  ds 5 * 4, $09
