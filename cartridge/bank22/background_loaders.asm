; The two-map backgrounds of game state 0's screens, loaded with the LCD off:
; the tile set into 8000-97FF, a tile map into 9800 and one into 9C00 and, on
; the colour model, an attribute map under each and all sixteen palettes. The
; colour model takes everything from bank 22, the monochrome model from bank
; 3F. Both loaders share the tile set; A serves the title screen and the
; title scene, B the intro's first screen.

MONOCHROME_BACKGROUND_BANK equ $3F
COLOUR_BACKGROUND_BANK equ $22
; OCPS with auto-increment from the first colour of OBJ palette 2.
INTRO_OBJ_PALETTE_2_INDEX equ $80 | 2 * 8

; The run-length stream at SOURCE into DESTINATION through DECODER.
decode_background macro decoder, source, destination
  ld hl, source
  ld bc, destination
  call decoder
  endm

; The colour model's five steps: tiles, the attribute maps in VRAM bank 1,
; the tile maps in bank 0 again, then BG and OBJ palettes.
load_colour_background macro attributes_9800, attributes_9c00, map_9800, map_9c00, bg_palettes, obj_palettes
  ld a, COLOUR_BACKGROUND_BANK
  ld (w_load_bank), a
  decode_background decode_run_length_from_bank, game_state_0_tiles, $8000
  ld a, 1
  ldh (rVBK), a
  decode_background decode_run_length_from_bank, attributes_9800, $9800
  decode_background decode_run_length_from_bank, attributes_9c00, $9C00
  xor a
  ldh (rVBK), a
  decode_background decode_run_length_from_bank, map_9800, $9800
  decode_background decode_run_length_from_bank, map_9c00, $9C00
  ld hl, bg_palettes
  call load_bg_palettes
  ld hl, obj_palettes
  call load_obj_palettes
  endm

; Selects bank 3F for the monochrome model's streams and decodes its tiles.
load_monochrome_tiles macro
  ld a, MONOCHROME_BACKGROUND_BANK
  ld (w_load_bank), a
  decode_background decode_run_length_from_bank, game_state_0_tiles_monochrome, $8000
  endm

; Loader A: the title screen's backdrop and its window map.
  org $427D
load_title_backgrounds:
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  load_monochrome_tiles
  decode_background decode_run_length_from_bank, title_map_9800_monochrome, $9800
  decode_background decode_run_length_from_bank, title_map_9c00_monochrome, $9C00
  ret
.colour:
  load_colour_background title_attributes_9800, title_attributes_9c00, title_map_9800, title_map_9c00, title_bg_palettes, title_obj_palettes
  ret

; Loader B: the intro's first screen; its maps on the monochrome model go
; through the far-call decoder, and on the colour model OBJ palette 2 ends
; as the first entry of the OBJ palette-2 table.
  org $42E9
load_intro_backgrounds:
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  load_monochrome_tiles
  decode_background decode_bytes_from_load_bank, intro_map_9800_monochrome, $9800
  decode_background decode_bytes_from_load_bank, intro_map_9c00_monochrome, $9C00
  ret
.colour:
  load_colour_background intro_attributes_9800, intro_attributes_9c00, intro_map_9800, intro_map_9c00, intro_bg_palettes, intro_obj_palettes
  ld a, INTRO_OBJ_PALETTE_2_INDEX
  ldh (h_kqv_pal_index), a
  ld hl, obj_palette_2_entries
  ld b, 8
  call load_obj_palette_bytes
  ret
