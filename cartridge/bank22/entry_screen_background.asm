; The colour model's background of the level entry screen, with the LCD off:
; the attribute map, then the tile map into 9800-9BFF, then all eight BG and
; all eight OBJ palettes, everything from this bank. VBK is 0 again on return.

  org $6F5E
load_entry_screen_colour_maps:
  ld a, 1
  ldh (rVBK), a
  ld hl, entry_screen_attribute_map
  ld bc, $9800
  ld a, $22
  ld (w_load_bank), a
  call decode_run_length_from_bank
  xor a
  ldh (rVBK), a
  ld hl, entry_screen_tile_map
  ld bc, $9800
  call decode_run_length_from_bank
  ld hl, entry_screen_bg_palettes
  call load_bg_palettes
  ld hl, entry_screen_obj_palettes
  call load_obj_palettes
  ret

; SYNTHETIC run-length streams of 1024 cells each: the tile map (shared with
; bank 62) and the attributes, which colour the title, the picture, the
; number and the hint.
entry_screen_tile_map:
  entry_screen_cells
  org $7068
entry_screen_attribute_map:
  db 96, 0, 32, ENTRY_TITLE_PALETTE, 32, 0, 96, ENTRY_PICTURE_PALETTE, 32, 0
  db 32, ENTRY_NUMBER_PALETTE, 127, 0, 65, 0, 32, ENTRY_TITLE_PALETTE
  db $84, 0, 0, 0, 0, 127, 0, 127, 0, 127, 0, 95, 0, 0

; SYNTHETIC palettes of the entry screen, which the pause menu's screen shares:
; four colours light to dark each, eight BG palettes then eight OBJ palettes.
entry_screen_palette macro red, green, blue
  rgb 31, 31, 28
  rgb red, green, blue
  rgb (red) / 2, (green) / 2, (blue) / 2
  rgb 2, 2, 6
  endm

ENTRY_TITLE_PALETTE equ 2             ; the title and the hint
ENTRY_NUMBER_PALETTE equ 3
ENTRY_PICTURE_PALETTE equ 5

  org $5AC2
entry_screen_bg_palettes:
  entry_screen_palette 20, 24, 31       ; the panel, its frame and the bands
  entry_screen_palette 31, 26, 10
  entry_screen_palette 31, 16, 8        ; the title and the hint
  entry_screen_palette 12, 28, 12       ; the level's number
  entry_screen_palette 24, 16, 31
  entry_screen_palette 8, 24, 28
  entry_screen_palette 28, 20, 20
  entry_screen_palette 16, 16, 16
entry_screen_obj_palettes:
  entry_screen_palette 31, 20, 12       ; the scene sprite
  entry_screen_palette 12, 20, 31
  entry_screen_palette 31, 28, 8
  entry_screen_palette 20, 31, 16
  entry_screen_palette 31, 12, 24
  entry_screen_palette 8, 28, 31
  entry_screen_palette 24, 24, 12
  entry_screen_palette 28, 28, 28
