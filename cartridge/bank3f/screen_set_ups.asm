; The background set-ups of game state 16's two screens, far-called by bank
; 28's set-up steps with the LCD off and the screen's tile graphics decoded:
; the tile map into 9800 on both models, then on the colour model its
; attributes and palettes. Both return with VRAM bank 0 selected.

; The menu screen: tile map, the packed attribute map of bank 1C, BG and OBJ
; palettes.
  org $645D
set_up_menu_screen_map:
  ld hl, menu_screen_tile_map
  ld bc, $9800
  call decode_run_length
  ldh a, (h_kqv_flag)
  and a
  ret z
  call clear_attribute_maps
  ld hl, menu_screen_packed_attributes
  call build_attribute_map_9800
  ld a, $3F
  ld (w_load_bank), a
  ld hl, menu_screen_bg_palettes
  call load_bg_palettes
  ld hl, menu_screen_obj_palettes
  call load_obj_palettes
  ret

; The second screen: tile map, its attribute stream and BG palettes; the map at
; 9C00 and the OBJ palettes keep what they held.
  org $6485
set_up_second_screen_map:
  ld hl, second_screen_tile_map
  ld bc, $9800
  ld a, $3F
  ld (w_load_bank), a
  call decode_run_length_from_bank
  ldh a, (h_kqv_flag)
  and a
  ret z
  ld a, 1
  ldh (rVBK), a
  ld hl, second_screen_attribute_map
  ld bc, $9800
  call decode_run_length_from_bank
  xor a
  ldh (rVBK), a
  ld hl, second_screen_bg_palettes
  call load_bg_palettes
  ret
