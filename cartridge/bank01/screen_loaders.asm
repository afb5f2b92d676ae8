; Whole-screen loaders, called with the LCD off and VBK = 0: a tile map into
; the BG map at 9800 and, on the colour model, its attribute map into VRAM
; bank 1 and the BG palettes, all read from this bank (w_load_bank = 1).

; The tile map TILES; on the colour model the attribute map ATTRIBUTES and the
; BG palettes BG_PALETTES.
load_screen_maps macro tiles, attributes, bg_palettes
  ld a, 1
  ld (w_load_bank), a
  ld hl, tiles
  decode_screen_maps $9800, attributes
  ld hl, bg_palettes
  call load_bg_palettes
  endm

  org $62F4
load_kept_level_picture:
  load_screen_maps kept_level_picture_tiles, kept_level_picture_attributes, screen_bg_palettes
  ret
load_fresh_picture:
  load_screen_maps fresh_picture_tiles, fresh_picture_attributes, screen_bg_palettes
  ret

; The only screen with OBJ palettes of its own.
load_choice_screen:
  load_screen_maps choice_screen_tiles, choice_screen_attributes, screen_bg_palettes
  ld hl, choice_obj_palettes
  call load_obj_palettes
  ret

load_state5_save_screen:
  load_screen_maps state5_save_screen_tiles, state5_save_screen_attributes, save_bg_palettes
  ret
load_state3_save_screen:
  load_screen_maps state3_save_screen_tiles, state3_save_screen_attributes, save_bg_palettes
  ret
load_saved_screen:
  load_screen_maps saved_screen_tiles, saved_screen_attributes, save_bg_palettes
  ret
