; The level graphics of graphics set A (a record in the table of the model):
; tile sets 1 and 2, the block table, the block attributes and the palette
; command, as the level start loads them; set 0 and 8-33, the end record,
; restart the game.
  org $4377
load_level_graphics_set:
  add a, a
  ld e, a
  ld d, 0
  ld a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ld hl, graphics_sets_colour
  add hl, de
  jr .record
.monochrome:
  ld hl, graphics_sets_monochrome
  add hl, de
.record:
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  ld a, (hl+)
  cp END_RECORD
  jp z, soft_reset
  include "level_graphics_fields.inc"
  ret
