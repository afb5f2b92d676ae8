; The colour model's graphics of the counter screens (screen family 3),
; entered by the far call 00:3C6E with the LCD off: the maps and palettes of
; bank 12 first, then the tile set of w_screen_mode from 8000 and, when
; w_screen_alt_tiles is 1, a second set of 160 tiles over its first ones.

  org $4000
load_counter_screen_graphics:
  ld a, 3
  ld (w_screen_family), a
  call load_screen_maps_for_model
  ld a, (w_screen_mode)
  rst $28
  dw .mode_0, .mode_1
.mode_0:
  ld hl, counter_screen_0_tiles
  call decode_tiles_8000
  ld a, (w_screen_alt_tiles)
  cp 1
  ret nz
  ld hl, counter_screen_0_alternate_tiles
  call decode_tiles_8000
  ret
.mode_1:
  ld hl, counter_screen_1_tiles
  call decode_tiles_8000
  ld a, (w_screen_alt_tiles)
  cp 1
  ret nz
  ld hl, counter_screen_1_alternate_tiles
  call decode_tiles_8000
  ret

; The plain run-length stream at HL of this bank into 8000 on.
decode_tiles_8000:
  ld bc, $8000
  ld a, $15
  ld (w_load_bank), a
  call decode_run_length_from_bank
  ret
