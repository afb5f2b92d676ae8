; The pause menu's sprite pass and the window-map loaders of its two
; window screens.

; Every frame of the menu: the figure, the blinking cursor, the rest of the
; shadow OAM blanked.
  org $7869
draw_pause_menu_sprites:
  call draw_scene_record_2_26
  call draw_pause_cursor_record
  call end_sprite_frame
  ret

; Colour model, with the LCD off: the menu's window map with its attributes,
; and its BG and OBJ palettes.
  org $7D03
load_pause_menu_colour_maps:
  ld a, 1
  ldh (rVBK), a
  ld a, $21
  ld (w_load_bank), a
  ld hl, pause_menu_window_attributes
  ld bc, $9C00
  call decode_run_length_from_bank
  xor a
  ldh (rVBK), a
  ld hl, pause_menu_window_tiles
  ld bc, $9C00
  call decode_run_length_from_bank
  ld a, $22
  ld (w_load_bank), a
  ld hl, $5AC2
  call load_bg_palettes
  ld hl, $5B02
  call load_obj_palettes
  ret

; With the LCD off and VBK 0: the level-marks screen's window map, and on the
; colour model its attributes and palettes.
load_level_marks_maps:
  ld a, $3F
  ld (w_load_bank), a
  ld hl, $4000
  ld bc, $9C00
  call decode_run_length_from_bank
  ldh a, (h_kqv_flag)
  and a
  ret z
  ld a, 1
  ldh (rVBK), a
  ld hl, $4179
  ld bc, $9C00
  call decode_run_length_from_bank
  xor a
  ldh (rVBK), a
  ld a, 2
  ld (w_load_bank), a
  ld hl, $4000
  call load_bg_palettes
  ld hl, $4040
  call load_obj_palettes
  ret
