; The level-selection map's screen: its palettes, the loader of its two tile
; maps (rows 0-31 at 9800, rows 32-63 at 9C00, the second in one of two forms)
; and on the colour model their attribute maps, all decoded from this bank
; (w_load_bank = 2) with the LCD off.

  org $4000
; The map's eight BG palettes and eight OBJ palettes.
map_bg_palettes:
  dw $7FFF, $5EF7, $2D6B, $0000
  dw $7FFF, $26E9, $1164, $0000
  dw $7FFF, $2537, $108B, $0000
  dw $7FFF, $5EE6, $2D63, $0000
  dw $7FFF, $1AF7, $0D6B, $0000
  dw $7FFF, $5D29, $2C84, $0000
  dw $7FFF, $5CD7, $2C6B, $0000
  dw $7FFF, $19F7, $0CEB, $0000
map_obj_palettes:
  dw $7FFF, $5EF7, $2D6B, $0000
  dw $7FFF, $2537, $108B, $0000
  dw $7FFF, $5D29, $2C84, $0000
  dw $7FFF, $5CD7, $2C6B, $0000
  dw $7FFF, $26E9, $1164, $0000
  dw $7FFF, $1AF7, $0D6B, $0000
  dw $7FFF, $5EE6, $2D63, $0000
  dw $7FFF, $19F7, $0CEB, $0000

; Rows 0-31 of the map, and on the colour model their attributes.
load_map_rows_0_to_31:
  ld a, 2
  ld (w_load_bank), a
  ld hl, map_tiles_0_to_31
  decode_screen_maps $9800, map_attributes_0_to_31
  ret

; Rows 32-63, in the form of w_progress_mode 2 or the other; their attributes
; are the same for both.
PROGRESS_MODE_OTHER_ROWS equ 2
load_map_rows_32_to_63:
  ld a, (w_progress_mode)
  cp PROGRESS_MODE_OTHER_ROWS
  jr z, .other_rows
  ld hl, map_tiles_32_to_63
  jr .decode
.other_rows:
  ld hl, map_tiles_32_to_63_other
.decode:
  ld a, 2
  ld (w_load_bank), a
  decode_screen_maps $9C00, map_attributes_32_to_63
  ret
