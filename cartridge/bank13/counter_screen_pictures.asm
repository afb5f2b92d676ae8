; The picture tables of the counter screens: map patch lists in the update
; list's (address high, address low, tile) form, the digit and cell pictures,
; and the demonstration's sprite tiles. The tile numbers name the counter
; screens' tile set (graphics/counter_screens.tiles): COUNTER_FRAME_TILE the
; board's frame, COUNTER_BLANK_TILE the blank tile, DIGIT_INK a filled block.

COUNTER_BLANK_TILE equ COUNTER_BLANK
COUNTER_FRAME_TILE equ COUNTER_FRAME
REWARD_TILE        equ COUNTER_REWARD      ; the reward picture's first tile
SLOT_FRONT_TILE    equ COUNTER_SLOT_CARD   ; slot picture A: 3x3 tiles from here
SLOT_BACK_TILE     equ COUNTER_SLOT_EMPTY  ; slot picture B
CELL_PICTURE_TILE  equ COUNTER_CELL_0      ; cell pictures: 2x2 tiles each
DIGIT_INK          equ COUNTER_INK
DIGIT_PAPER        equ COUNTER_PAPER

; One (address, tile) record of a patch list.
map_patch macro address, tile
  db high(address), low(address), tile
  endm

; A 4x3 block of the map at ADDRESS (rows $20 apart), tiles FIRST + k.
; A block patched with ONE tile passes step 0.
map_block_4x3 macro address, first, step
  map_patch address + $00, first + 0 * step
  map_patch address + $01, first + 1 * step
  map_patch address + $02, first + 2 * step
  map_patch address + $03, first + 3 * step
  map_patch address + $20, first + 4 * step
  map_patch address + $21, first + 5 * step
  map_patch address + $22, first + 6 * step
  map_patch address + $23, first + 7 * step
  map_patch address + $40, first + 8 * step
  map_patch address + $41, first + 9 * step
  map_patch address + $42, first + 10 * step
  map_patch address + $43, first + 11 * step
  endm

; A 3x3 card slot at ADDRESS, tiles FIRST to FIRST + 8 row by row.
card_slot macro address, first
  map_patch address + $00, first + 0
  map_patch address + $01, first + 1
  map_patch address + $02, first + 2
  map_patch address + $20, first + 3
  map_patch address + $21, first + 4
  map_patch address + $22, first + 5
  map_patch address + $40, first + 6
  map_patch address + $41, first + 7
  map_patch address + $42, first + 8
  endm

; Blanking the reward block (rows 3-5, columns 8-11): all three rows on the
; monochrome model, the last two from the fifth record on the colour model.
  org $64CF
reward_block_blank:
  map_block_4x3 $9868, COUNTER_BLANK_TILE, 0
  db $80
; The colour model's blanking starts at the fifth record.
reward_block_blank_colour equ reward_block_blank + 12

; The card game's board frame over the reward block.
  org $6500
card_game_frame_patch:
  map_block_4x3 $9868, COUNTER_FRAME_TILE, 0
  db $80

; The reward picture shown in that block after a won round.
  org $6525
reward_picture_patch:
  map_block_4x3 $9868, REWARD_TILE, 1
  db $80

; Slot picture B, a card's empty slot: one record of nine per slot, upper row then lower.
  org $6558
slot_picture_b:
  card_slot $9921, SLOT_BACK_TILE
  card_slot $9926, SLOT_BACK_TILE
  card_slot $992B, SLOT_BACK_TILE
  card_slot $9930, SLOT_BACK_TILE
  card_slot $99A1, SLOT_BACK_TILE
  card_slot $99A6, SLOT_BACK_TILE
  card_slot $99AB, SLOT_BACK_TILE
  card_slot $99B0, SLOT_BACK_TILE

; Slot picture A, a slot holding a card: one record of nine per slot, upper row then lower.
  org $6631
slot_picture_a:
  card_slot $9921, SLOT_FRONT_TILE
  card_slot $9926, SLOT_FRONT_TILE
  card_slot $992B, SLOT_FRONT_TILE
  card_slot $9930, SLOT_FRONT_TILE
  card_slot $99A1, SLOT_FRONT_TILE
  card_slot $99A6, SLOT_FRONT_TILE
  card_slot $99AB, SLOT_FRONT_TILE
  card_slot $99B0, SLOT_FRONT_TILE

; The digit pictures 0-9, six rows of six tiles each.
  org $6709
digit_pictures:
  ; 0
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  ; 1
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_INK, DIGIT_PAPER
  ; 2
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_INK, DIGIT_INK, DIGIT_PAPER
  ; 3
  db DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  ; 4
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_INK, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  ; 5
  db DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_INK, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  ; 6
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  ; 7
  db DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_INK, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER
  ; 8
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  ; 9
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_PAPER
  db DIGIT_PAPER, DIGIT_PAPER, DIGIT_INK, DIGIT_INK, DIGIT_PAPER, DIGIT_PAPER

; The cell pictures 0-9 of the grid, 2x2 tiles each.
cell_pictures:
  db CELL_PICTURE_TILE + 0, CELL_PICTURE_TILE + 1, CELL_PICTURE_TILE + 2, CELL_PICTURE_TILE + 3
  db CELL_PICTURE_TILE + 4, CELL_PICTURE_TILE + 5, CELL_PICTURE_TILE + 6, CELL_PICTURE_TILE + 7
  db CELL_PICTURE_TILE + 8, CELL_PICTURE_TILE + 9, CELL_PICTURE_TILE + 10, CELL_PICTURE_TILE + 11
  db CELL_PICTURE_TILE + 12, CELL_PICTURE_TILE + 13, CELL_PICTURE_TILE + 14, CELL_PICTURE_TILE + 15
  db CELL_PICTURE_TILE + 16, CELL_PICTURE_TILE + 17, CELL_PICTURE_TILE + 18, CELL_PICTURE_TILE + 19
  db CELL_PICTURE_TILE + 20, CELL_PICTURE_TILE + 21, CELL_PICTURE_TILE + 22, CELL_PICTURE_TILE + 23
  db CELL_PICTURE_TILE + 24, CELL_PICTURE_TILE + 25, CELL_PICTURE_TILE + 26, CELL_PICTURE_TILE + 27
  db CELL_PICTURE_TILE + 28, CELL_PICTURE_TILE + 29, CELL_PICTURE_TILE + 30, CELL_PICTURE_TILE + 31
  db CELL_PICTURE_TILE + 32, CELL_PICTURE_TILE + 33, CELL_PICTURE_TILE + 34, CELL_PICTURE_TILE + 35
  db CELL_PICTURE_TILE + 36, CELL_PICTURE_TILE + 37, CELL_PICTURE_TILE + 38, CELL_PICTURE_TILE + 39

; The cover over the grid's 4x3 block at 98EE; the colour model applies it
; from its fifth record (cover_patch_lower_rows). The end bytes after it
; also end a 37-byte copy taken from its fifth record.
cover_patch:
  map_patch $98EE, COUNTER_BLANK_TILE
  map_patch $98EF, COUNTER_BLANK_TILE
  map_patch $98F0, COUNTER_BLANK_TILE
  map_patch $98F1, COUNTER_BLANK_TILE
cover_patch_lower_rows:
  map_patch $990E, COUNTER_BLANK_TILE
  map_patch $990F, COUNTER_BLANK_TILE
  map_patch $9910, COUNTER_BLANK_TILE
  map_patch $9911, COUNTER_BLANK_TILE
  map_patch $992E, COUNTER_BLANK_TILE
  map_patch $992F, COUNTER_BLANK_TILE
  map_patch $9930, COUNTER_BLANK_TILE
  map_patch $9931, COUNTER_BLANK_TILE
  db $80, $80, $80, $80, $80, $80, $80, $80, $80, $80, $80, $80, $80

; The grid game's reward picture in the cover's block.
  org $68CA
grid_reward_picture:
  map_block_4x3 $98EE, REWARD_TILE, 1
  db $80
