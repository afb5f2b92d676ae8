; The play screen's maps, loaded with the LCD off: the box images into 9C00
; (with their attribute map on the colour model), and the picture into 9800:
; on the colour model from bank 28 with its attribute map and all sixteen
; palettes, on the monochrome model from bank 68.

  org $7639
load_play_screen_panels:
  ld a, $28
  ld (w_load_bank), a
  ld hl, box_images_map
  decode_screen_maps $9C00, box_images_attributes
  ret

load_play_screen_map:
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ld a, $68
  ld (w_load_bank), a
  ld hl, play_screen_tile_map_monochrome
  ld bc, $9800
  call decode_bytes_from_load_bank
  ret
.colour:
  ld a, $28
  ld (w_load_bank), a
  ld hl, play_screen_tile_map
  ld bc, $9800
  call decode_run_length_from_bank
  ld a, 1
  ldh (rVBK), a
  ld hl, play_screen_attributes
  ld bc, $9800
  call decode_run_length_from_bank
  xor a
  ldh (rVBK), a
  ld hl, play_screen_bg_palettes
  call load_bg_palettes
  ld hl, play_screen_obj_palettes
  call load_obj_palettes
  ret
