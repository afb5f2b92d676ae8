; The colour palettes of the screens, written straight into palette RAM with
; the LCD off, from index 0 on with auto-increment.

; HL = a block of two records of 64 bytes of BG palettes and 64 of OBJ
; palettes: the second record when w_screen_alt_tiles is 1.
load_bg_and_obj_palettes:
  ld a, (w_screen_alt_tiles)
  cp 1
  jr nz, .base
  ld b, 0
  ld c, $80
  add hl, bc
.base:
  ld a, $80
  ld b, $40
  call copy_to_bg_palettes
  ld a, $80
  ld b, $40
  jp copy_to_obj_palettes

; HL = a block of two images of the eight BG palettes: the second one when
; w_palette_variant is set.
load_bg_palette_block:
  ld a, (w_palette_variant)
  and a
  jr z, .base
  ld b, 0
  ld c, $40
  add hl, bc
.base:
  ld a, $80
  ld b, $40
; A = the palette index for BCPS, then B bytes from HL into BCPD.
copy_to_bg_palettes:
  ld c, low(rBCPS)
.index:
  ldh (c), a
  inc c
.data:
  ld a, (hl+)
  ldh (c), a
  dec b
  jr nz, .data
  ret
; The same for OCPS and OCPD.
copy_to_obj_palettes:
  ld c, low(rOCPS)
  jr copy_to_bg_palettes.index

; The BG palettes of bank 1C's table entry B, or C when w_palette_variant is
; set (SVBK 0 after it).
load_bg_palette_entry:
  ld a, (w_palette_variant)
  and a
  ld a, b
  jr z, .load
  ld a, c
.load:
  call load_bg_palette_set
  ret
