; SYNTHETIC tile sets of the counter screens, back to back: plain run-length
; streams of 384 tiles (6144 bytes) for each mode and of 160 (2560 bytes) for
; its demonstrations' first tiles, drawn from graphics/counter_screens.tiles
; and its first 160 tiles, counter_screens_first_tiles.tiles (their colours 1
; and 2 swapped), each stream of the size its place holds.
counter_screen_0_tiles:
  incbin "screen_tiles_15_4042.bin"
counter_screen_0_alternate_tiles:
  incbin "screen_tiles_15_5361.bin"
counter_screen_1_tiles:
  incbin "screen_tiles_15_5d35.bin"
counter_screen_1_alternate_tiles:
  incbin "screen_tiles_15_7294.bin"
