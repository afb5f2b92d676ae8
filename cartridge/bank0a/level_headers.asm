; The level header records and their tables, by model: 52 pointers each, the
; levels 0-50 and the end record. A record: the level type (30: plain; FF ends
; the list), the map width in blocks, the block map's bank and pointer, the
; object map's pointer (bank 0F), tile set 3's pointer (bank 0C, 4C on the
; monochrome model), tile sets 1 and 2 with their banks, the block table's
; pointer (bank 06), the block attributes' pointer (bank 3C) and the Super
; Quorvel palette command. Pointers low byte first. The stand-in's levels 2-10,
; 18-24 and 30-50 share one record; the road's levels 1 and 25-29 have records
; of their own, with the road's block table and tile set 2 in their looks.

  org $4195
level_headers_colour:
  dw level_0_header_colour, level_1_header_colour
  dw common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour
  dw common_level_header_colour, common_level_header_colour, level_11_header_colour, level_12_header_colour, level_13_header_colour, level_14_header_colour, level_15_header_colour
  dw level_16_header_colour, level_17_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour
  dw common_level_header_colour, common_level_header_colour, level_25_header_colour, level_26_header_colour, level_27_header_colour, level_28_header_colour, level_29_header_colour
  dw common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour
  dw common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour
  dw common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour, common_level_header_colour
  dw level_headers_end

level_headers_monochrome:
  dw level_0_header_monochrome, level_1_header_monochrome
  dw common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome
  dw common_level_header_monochrome, common_level_header_monochrome, level_11_header_monochrome, level_12_header_monochrome, level_13_header_monochrome, level_14_header_monochrome, level_15_header_monochrome
  dw level_16_header_monochrome, level_17_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome
  dw common_level_header_monochrome, common_level_header_monochrome, level_25_header_monochrome, level_26_header_monochrome, level_27_header_monochrome, level_28_header_monochrome, level_29_header_monochrome
  dw common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome
  dw common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome
  dw common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome, common_level_header_monochrome
  dw level_headers_end

level_headers_end:
  db END_RECORD

LEVEL_WIDTH equ 160
XQV_LEVEL_PALETTE equ $01

; A header record of a plain level, 160 blocks wide, with the level tiles of
; one model and the block table BLOCKS.
level_header macro block_map, object_map, tiles3, tiles1, tiles2, blocks
  db LEVEL_TYPE_PLAIN, LEVEL_WIDTH, bank(block_map)
  dw block_map, object_map, tiles3
  db bank(tiles1)
  dw tiles1
  db bank(tiles2)
  dw tiles2, blocks, level_block_attributes
  db XQV_LEVEL_PALETTE
  endm

; The two records, colour and monochrome, of a level on the ground of levels
; 2-50 with an object map of its own.
own_map_level_headers macro colour_record, monochrome_record, own_map
colour_record:
  level_header common_block_map, own_map, level_tiles3_colour, level_tiles1_colour, level_tiles2_colour, level_blocks
monochrome_record:
  level_header common_block_map, own_map, level_tiles3_monochrome, level_tiles1_monochrome, level_tiles2_monochrome, level_blocks
  endm

; The two records of a level of the road, with maps of its own and tile set 2
; in the look of LOOK_COLOUR and LOOK_MONOCHROME.
road_level_headers macro colour_record, monochrome_record, block_map, object_map, look_colour, look_monochrome
colour_record:
  level_header block_map, object_map, level_tiles3_colour, level_tiles1_colour, look_colour, road_level_blocks
monochrome_record:
  level_header block_map, object_map, level_tiles3_monochrome, level_tiles1_monochrome, look_monochrome, road_level_blocks
  endm

  org $4400
level_0_header_colour:
  level_header level_0_block_map, level_0_object_map, level_tiles3_colour, level_tiles1_colour, level_tiles2_colour, level_blocks
common_level_header_colour:
  level_header common_block_map, common_object_map, level_tiles3_colour, level_tiles1_colour, level_tiles2_colour, level_blocks
level_0_header_monochrome:
  level_header level_0_block_map, level_0_object_map, level_tiles3_monochrome, level_tiles1_monochrome, level_tiles2_monochrome, level_blocks
common_level_header_monochrome:
  level_header common_block_map, common_object_map, level_tiles3_monochrome, level_tiles1_monochrome, level_tiles2_monochrome, level_blocks
; Level 1, the first of the road after level 0's lever: heath.
  road_level_headers level_1_header_colour, level_1_header_monochrome, level_1_block_map, level_1_object_map, heath_tiles2_colour, heath_tiles2_monochrome
; Level 11, the encounter's.
  own_map_level_headers level_11_header_colour, level_11_header_monochrome, level_11_object_map
; Level 12, the lifting flyer's arena.
  own_map_level_headers level_12_header_colour, level_12_header_monochrome, level_12_object_map
; Level 13, the heavy walker's and the level-end trigger's.
  own_map_level_headers level_13_header_colour, level_13_header_monochrome, level_13_object_map
; Level 14, the group leader's.
  own_map_level_headers level_14_header_colour, level_14_header_monochrome, level_14_object_map
; Level 15, the closing arenas' of bank 33.
  own_map_level_headers level_15_header_colour, level_15_header_monochrome, level_15_object_map
; Level 16, the stager's of bank 34.
  own_map_level_headers level_16_header_colour, level_16_header_monochrome, level_16_object_map
; Level 17, the rising column's of bank 34.
  own_map_level_headers level_17_header_colour, level_17_header_monochrome, level_17_object_map
; The road's levels 25-29, from level 0's second way out to the scene after
; level 29: cobbles, sand, heath, cobbles and sand.
  road_level_headers level_25_header_colour, level_25_header_monochrome, level_25_block_map, level_25_object_map, cobbles_tiles2_colour, cobbles_tiles2_monochrome
  road_level_headers level_26_header_colour, level_26_header_monochrome, level_26_block_map, level_26_object_map, sand_tiles2_colour, sand_tiles2_monochrome
  road_level_headers level_27_header_colour, level_27_header_monochrome, level_27_block_map, level_27_object_map, heath_tiles2_colour, heath_tiles2_monochrome
  road_level_headers level_28_header_colour, level_28_header_monochrome, level_28_block_map, level_28_object_map, cobbles_tiles2_colour, cobbles_tiles2_monochrome
  road_level_headers level_29_header_colour, level_29_header_monochrome, level_29_block_map, level_29_object_map, sand_tiles2_colour, sand_tiles2_monochrome
