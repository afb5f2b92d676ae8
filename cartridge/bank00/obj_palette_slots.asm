; The colour model's OBJ palette slot loaders for the bank-21 screens that
; change sprite colours step by step: one palette of a bank-22 table into the
; fade buffer, which the upload brings into palette memory, and into the fade
; target, so that a later fade starts from the new colours.

; OBJ palette 0 from the table at 22:5982.
  org $2BFC
load_obj_palette_0_slot:
  load_obj_palette_slot obj_palette_0_entries, FADE_OBJ_BUFFER, w_obj_palettes

; OBJ palette 2 from the table at 22:5902.
  org $2C30
load_obj_palette_2_slot:
  load_obj_palette_slot obj_palette_2_entries, FADE_OBJ_BUFFER + 2 * 8, w_obj_palettes + 2 * 8

; OBJ palette 3 from the table at 22:5A02.
  org $2C64
load_obj_palette_3_slot:
  load_obj_palette_slot obj_palette_3_entries, FADE_OBJ_BUFFER + 3 * 8, w_obj_palettes + 3 * 8
