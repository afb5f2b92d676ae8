; The level graphics sets, by model: 34 pointers each; sets 1-7 name a record,
; set 0 and 8-33 the end record that follows the table. A record holds the
; fields of a level header from tile set 1 on: tile sets 1 and 2 with their
; banks, the block table's pointer (bank 06), the block attributes' pointer
; (bank 3C) and the Super Quorvel palette command. The stand-in's sets differ
; in their tile set 2 and their palette command.

  org $5000
graphics_sets_colour:
  dw graphics_sets_end_colour
  dw graphics_set_1_colour, graphics_set_2_colour, graphics_set_3_colour, graphics_set_4_colour, graphics_set_5_colour, graphics_set_6_colour, graphics_set_7_colour
  dw graphics_sets_end_colour, graphics_sets_end_colour
  dw graphics_sets_end_colour, graphics_sets_end_colour
  dw graphics_sets_end_colour, graphics_sets_end_colour
  dw graphics_sets_end_colour, graphics_sets_end_colour
  dw graphics_sets_end_colour, graphics_sets_end_colour
  dw graphics_sets_end_colour, graphics_sets_end_colour
  dw graphics_sets_end_colour, graphics_sets_end_colour
  dw graphics_sets_end_colour, graphics_sets_end_colour
  dw graphics_sets_end_colour, graphics_sets_end_colour
  dw graphics_sets_end_colour, graphics_sets_end_colour
  dw graphics_sets_end_colour, graphics_sets_end_colour
  dw graphics_sets_end_colour, graphics_sets_end_colour
  dw graphics_sets_end_colour, graphics_sets_end_colour
graphics_sets_end_colour:
  db END_RECORD
graphics_set_1_colour:
  db bank(level_tiles1_colour)
  dw level_tiles1_colour
  db bank(alternative_tiles2_colour)
  dw alternative_tiles2_colour
  dw level_blocks, level_block_attributes
  db XQV_LEVEL_PALETTE + 1
graphics_set_2_colour:
  db bank(level_tiles1_colour)
  dw level_tiles1_colour
  db bank(alternative_tiles2_colour)
  dw alternative_tiles2_colour
  dw level_blocks, level_block_attributes
  db XQV_LEVEL_PALETTE + 2
graphics_set_3_colour:
  db bank(level_tiles1_colour)
  dw level_tiles1_colour
  db bank(alternative_tiles2_colour)
  dw alternative_tiles2_colour
  dw level_blocks, level_block_attributes
  db XQV_LEVEL_PALETTE + 3
graphics_set_4_colour:
  db bank(level_tiles1_colour)
  dw level_tiles1_colour
  db bank(alternative_tiles2_colour)
  dw alternative_tiles2_colour
  dw level_blocks, level_block_attributes
  db XQV_LEVEL_PALETTE + 4
graphics_set_5_colour:
  db bank(level_tiles1_colour)
  dw level_tiles1_colour
  db bank(alternative_tiles2_colour)
  dw alternative_tiles2_colour
  dw level_blocks, level_block_attributes
  db XQV_LEVEL_PALETTE + 5
graphics_set_6_colour:
  db bank(level_tiles1_colour)
  dw level_tiles1_colour
  db bank(alternative_tiles2_colour)
  dw alternative_tiles2_colour
  dw level_blocks, level_block_attributes
  db XQV_LEVEL_PALETTE + 6
graphics_set_7_colour:
  db bank(level_tiles1_colour)
  dw level_tiles1_colour
  db bank(alternative_tiles2_colour)
  dw alternative_tiles2_colour
  dw level_blocks, level_block_attributes
  db XQV_LEVEL_PALETTE + 7

  org $7AF2
graphics_sets_monochrome:
  dw graphics_sets_end_monochrome
  dw graphics_set_1_monochrome, graphics_set_2_monochrome, graphics_set_3_monochrome, graphics_set_4_monochrome, graphics_set_5_monochrome, graphics_set_6_monochrome, graphics_set_7_monochrome
  dw graphics_sets_end_monochrome, graphics_sets_end_monochrome
  dw graphics_sets_end_monochrome, graphics_sets_end_monochrome
  dw graphics_sets_end_monochrome, graphics_sets_end_monochrome
  dw graphics_sets_end_monochrome, graphics_sets_end_monochrome
  dw graphics_sets_end_monochrome, graphics_sets_end_monochrome
  dw graphics_sets_end_monochrome, graphics_sets_end_monochrome
  dw graphics_sets_end_monochrome, graphics_sets_end_monochrome
  dw graphics_sets_end_monochrome, graphics_sets_end_monochrome
  dw graphics_sets_end_monochrome, graphics_sets_end_monochrome
  dw graphics_sets_end_monochrome, graphics_sets_end_monochrome
  dw graphics_sets_end_monochrome, graphics_sets_end_monochrome
  dw graphics_sets_end_monochrome, graphics_sets_end_monochrome
  dw graphics_sets_end_monochrome, graphics_sets_end_monochrome
graphics_sets_end_monochrome:
  db END_RECORD
graphics_set_1_monochrome:
  db bank(level_tiles1_monochrome)
  dw level_tiles1_monochrome
  db bank(alternative_tiles2_monochrome)
  dw alternative_tiles2_monochrome
  dw level_blocks, level_block_attributes
  db XQV_LEVEL_PALETTE + 1
graphics_set_2_monochrome:
  db bank(level_tiles1_monochrome)
  dw level_tiles1_monochrome
  db bank(alternative_tiles2_monochrome)
  dw alternative_tiles2_monochrome
  dw level_blocks, level_block_attributes
  db XQV_LEVEL_PALETTE + 2
graphics_set_3_monochrome:
  db bank(level_tiles1_monochrome)
  dw level_tiles1_monochrome
  db bank(alternative_tiles2_monochrome)
  dw alternative_tiles2_monochrome
  dw level_blocks, level_block_attributes
  db XQV_LEVEL_PALETTE + 3
graphics_set_4_monochrome:
  db bank(level_tiles1_monochrome)
  dw level_tiles1_monochrome
  db bank(alternative_tiles2_monochrome)
  dw alternative_tiles2_monochrome
  dw level_blocks, level_block_attributes
  db XQV_LEVEL_PALETTE + 4
graphics_set_5_monochrome:
  db bank(level_tiles1_monochrome)
  dw level_tiles1_monochrome
  db bank(alternative_tiles2_monochrome)
  dw alternative_tiles2_monochrome
  dw level_blocks, level_block_attributes
  db XQV_LEVEL_PALETTE + 5
graphics_set_6_monochrome:
  db bank(level_tiles1_monochrome)
  dw level_tiles1_monochrome
  db bank(alternative_tiles2_monochrome)
  dw alternative_tiles2_monochrome
  dw level_blocks, level_block_attributes
  db XQV_LEVEL_PALETTE + 6
graphics_set_7_monochrome:
  db bank(level_tiles1_monochrome)
  dw level_tiles1_monochrome
  db bank(alternative_tiles2_monochrome)
  dw alternative_tiles2_monochrome
  dw level_blocks, level_block_attributes
  db XQV_LEVEL_PALETTE + 7
