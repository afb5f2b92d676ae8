; The monochrome model's graphics of the counter screens (screen family 3),
; entered by the far call 00:3C6E with the LCD off and bank 55 mapped: the map
; of bank 52 first, then the tile set of w_screen_mode from 8000 and, when
; w_screen_alt_tiles is exactly 1, a second set of 160 tiles over its first
; ones.

  org $4000
load_counter_screen_graphics_monochrome:
  ld a, 3
  ld (w_screen_family), a
  call load_screen_maps_for_model
  ld a, (w_screen_mode)
  rst $28
  dw .mode_0, .mode_1
.mode_0:
  ld hl, counter_screen_0_tiles_monochrome
  call load_bank_55_stream_8000
  ld a, (w_screen_alt_tiles)
  cp 1
  ret nz
  ld hl, counter_screen_0_alternate_tiles_monochrome
  call decode_tiles_8000_89ff
  ret
.mode_1:
  ld hl, counter_screen_1_tiles_monochrome
  call decode_tiles_8000_97ff
  ld a, (w_screen_alt_tiles)
  cp 1
  ret nz
  ld hl, counter_screen_1_alternate_tiles_monochrome
  call decode_tiles_8000_89ff
  ret

