; Synthetic block maps of the stand-in's levels: run-length streams of 48 rows
; of 160 blocks, one line a row, in codes that the levels' tile-behaviour
; tables name as air and solid blocks: level 0 air 78, ground 07, walls 02 and
; a platform 03; the other levels of 2-50 air 7A, ground 07 and walls 06. The
; road's levels 1 and 25-29 walk on ground 07 from row 30 on between walls 06
; at column 0 and at their right end, in air 78, with coins 00, their doors
; and the blocks their tables name: level 1's own map and levels 25-29's at
; the end, each the road's sky (rows 0-24), rows 25-29 line by line and the
; road's ground. Unpacked from A000 of cartridge-RAM bank 1 one page per row.
; Bit 7 marks the block on which a level entry places the player: level 0 in
; row 29, so that the ground lies in the lower part of the view and its first
; stream window (rows 21-32) crosses into bank 2; the road's levels in row 29
; as well (level 26 also in row 29, column 68, its way back from the card
; game's door); the levels 2-50 in row 40.

; The road's sky, rows 0-24: the wall at column 0, air up to the level's
; right wall at column END, walls to the row's end; five rows of it.
road_sky_rows macro end
  db $81, $06, end - 1, $78, 160 - end, $06
  db $81, $06, end - 1, $78, 160 - end, $06
  db $81, $06, end - 1, $78, 160 - end, $06
  db $81, $06, end - 1, $78, 160 - end, $06
  db $81, $06, end - 1, $78, 160 - end, $06
  endm
road_sky macro end
  road_sky_rows end
  road_sky_rows end
  road_sky_rows end
  road_sky_rows end
  road_sky_rows end
  endm

; The road's ground, rows 30-47, 2880 blocks in runs that run on across the
; rows, and the stream's end.
road_ground macro
  db $7F, $07, $7F, $07, $7F, $07, $7F, $07, $7F, $07, $7F, $07, $7F, $07, $7F, $07
  db $7F, $07, $7F, $07, $7F, $07, $7F, $07, $7F, $07, $7F, $07, $7F, $07, $7F, $07
  db $7F, $07, $7F, $07, $7F, $07, $7F, $07, $7F, $07, $7F, $07, $56, $07
  db $00
  endm

  org $4000
level_0_block_map:
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $13, $78, $08, $03, $7F, $78, $04, $78, $81, $02   ; row 25: a platform
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $7F, $78, $1F, $78, $81, $02
  db $81, $02, $03, $78, $81, $F8, $7F, $78, $1B, $78, $81, $02   ; row 29: the entry marker
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $00

level_1_block_map:
  road_sky 95
  db $81, $06, $5E, $78, $41, $06   ; row 25
  db $81, $06, $5E, $78, $41, $06   ; row 26
  db $81, $06, $0B, $78, $06, $00, $1C, $78, $06, $00, $2B, $78, $41, $06   ; row 27: coins above the ground, coins
  db $81, $06, $28, $78, $81, $06, $35, $78, $41, $06   ; row 28: the upper step
  db $81, $06, $03, $78, $81, $F8, $13, $78, $81, $06, $0F, $78, $82, $06, $06, $12, $78, $10, $00, $13, $78, $41, $06   ; row 29: the entry marker, a wall, a step, coins on the ground
  road_ground

common_block_map:
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $7F, $7A, $1F, $7A, $81, $06
  db $81, $06, $12, $7A, $81, $FA, $7F, $7A, $0C, $7A, $81, $06   ; row 40: the entry marker
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $7F, $07, $21, $07
  db $00

; The road's levels 25-29.
level_25_block_map:
  road_sky 95
  db $81, $06, $5E, $78, $41, $06   ; row 25
  db $81, $06, $5E, $78, $41, $06   ; row 26
  db $81, $06, $5E, $78, $41, $06   ; row 27
  db $81, $06, $15, $78, $04, $06, $45, $78, $41, $06   ; row 28: the upper step
  db $81, $06, $03, $78, $81, $F8, $0F, $78, $08, $06, $16, $78, $81, $06, $2B, $78, $81, $74, $41, $06   ; row 29: the entry marker, a mound, a wall, the door
  road_ground

level_26_block_map:
  road_sky 95
  db $81, $06, $5E, $78, $41, $06   ; row 25
  db $81, $06, $5E, $78, $41, $06   ; row 26
  db $81, $06, $5E, $78, $41, $06   ; row 27
  db $81, $06, $5E, $78, $41, $06   ; row 28
  db $81, $06, $03, $78, $81, $F8, $03, $78, $36, $00, $83, $78, $78, $72, $03, $78, $81, $F8, $19, $78, $81, $73, $41, $06   ; row 29: the entry marker, 54 coins, the card game's door, the door
  road_ground

level_27_block_map:
  road_sky 111
  db $81, $06, $6E, $78, $31, $06   ; row 25
  db $81, $06, $40, $78, $04, $00, $2A, $78, $31, $06   ; row 26: coins
  db $81, $06, $0D, $78, $06, $00, $2C, $78, $06, $2B, $29, $78, $31, $06   ; row 27: coins, a platform
  db $81, $06, $3B, $78, $82, $06, $06, $31, $78, $31, $06   ; row 28: the upper step
  db $81, $06, $03, $78, $81, $F8, $0B, $78, $82, $06, $06, $28, $78, $06, $06, $2E, $78, $81, $73, $31, $06   ; row 29: the entry marker, a wall, a mound, the door
  road_ground

level_28_block_map:
  road_sky 95
  db $81, $06, $5E, $78, $41, $06   ; row 25
  db $81, $06, $5E, $78, $41, $06   ; row 26
  db $81, $06, $41, $78, $07, $00, $16, $78, $41, $06   ; row 27: coins
  db $81, $06, $5E, $78, $41, $06   ; row 28
  db $81, $06, $03, $78, $81, $F8, $03, $78, $0D, $00, $05, $78, $81, $06, $44, $78, $41, $06   ; row 29: the entry marker, coins, a wall
  road_ground

level_29_block_map:
  road_sky 95
  db $81, $06, $5E, $78, $41, $06   ; row 25
  db $81, $06, $5E, $78, $41, $06   ; row 26
  db $81, $06, $13, $78, $82, $00, $00, $49, $78, $41, $06   ; row 27: coins
  db $81, $06, $3D, $78, $82, $06, $06, $1F, $78, $41, $06   ; row 28: the upper step
  db $81, $06, $03, $78, $81, $F8, $0F, $78, $82, $06, $06, $26, $78, $06, $06, $1D, $78, $41, $06   ; row 29: the entry marker, a wall, a mound
  road_ground
