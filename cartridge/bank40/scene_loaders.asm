; The loaders of game state 9's scenes: the colour model's palettes, and each
; scene's BG map decoded into 9800. Their data lies in scene_graphics.asm.

; BG and OBJ palettes 0-7 on the colour model; nothing on the monochrome one.
  org $4B9D
load_state9_palettes:
  ldh a, (h_kqv_flag)
  and a
  ret z
  ld a, STATE9_TILE_SET_BANK
  ld (w_load_bank), a
  ld hl, state9_bg_palettes
  call load_bg_palettes
  ld hl, state9_obj_palettes
  call load_obj_palettes
  ret

; A scene's map into 9800.
state9_map_loader macro map
  ld hl, map
  ld bc, $9800
  ld a, STATE9_TILE_SET_BANK
  ld (w_load_bank), a
  call decode_run_length_from_bank
  ret
  endm

load_state9_opening_map_monochrome:
  state9_map_loader scene_0_map_monochrome

; The colour model's attribute maps cleared first: every tile in palette 0.
load_state9_opening_map_colour:
  call clear_attribute_maps
  state9_map_loader scene_0_map_colour

load_state9_first_choice_map:
  state9_map_loader scene_1_map

load_state9_closing_map:
  state9_map_loader scene_3_map

load_state9_second_choice_map:
  state9_map_loader scene_2_map
