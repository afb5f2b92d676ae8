; The colour model's OBJ palette slot loaders for the bank-21 screens that
; change sprite colours step by step: one palette of a bank-22 table into the
; fade buffer, which the upload brings into palette memory, and into the fade
; target, so that a later fade starts from the new colours.

; OBJ palette 0 from the table at 22:5982.
  org $2BFC
load_obj_palette_0_slot:
.table = obj_palette_0_entries
.buffer_slot = FADE_OBJ_BUFFER
.target_slot = w_obj_palettes
  include "obj_palette_slot.inc"

; OBJ palette 2 from the table at 22:5902.
  org $2C30
load_obj_palette_2_slot:
.table = obj_palette_2_entries
.buffer_slot = FADE_OBJ_BUFFER + 2 * 8
.target_slot = w_obj_palettes + 2 * 8
  include "obj_palette_slot.inc"

; OBJ palette 3 from the table at 22:5A02.
  org $2C64
load_obj_palette_3_slot:
.table = obj_palette_3_entries
.buffer_slot = FADE_OBJ_BUFFER + 3 * 8
.target_slot = w_obj_palettes + 3 * 8
  include "obj_palette_slot.inc"
