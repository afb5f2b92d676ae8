; SYNTHETIC tile sets of the counter screens, monochrome model: a plain
; run-length stream of 384 tiles for mode 0 and two-plane streams for the rest
; (384 tiles for mode 1, 160 for each mode's demonstrations' first tiles),
; drawn from graphics/counter_screens.tiles and its first 160 tiles,
; counter_screens_first_tiles.tiles (their colours 1 and 2 swapped), in the
; shades BGP D2 shows, each stream of the size its place holds. Zero bytes lie
; between the streams and from 7639 to the bank's end.

  org $4235
counter_screen_0_tiles_monochrome:
  incbin "screen_tiles_55_4235.bin"

  org $5610
counter_screen_0_alternate_tiles_monochrome:
  incbin "screen_tiles_55_5610.bin"

  org $5E09
counter_screen_1_tiles_monochrome:
  incbin "screen_tiles_55_5e09.bin"

  org $7072
counter_screen_1_alternate_tiles_monochrome:
  incbin "screen_tiles_55_7072.bin"
