; The base tiles of a screen, 8000-89FF of both VRAM banks, through the home
; bank's screen loader: with the first 64 tiles as they are, or replaced by
; the alternate tile set 1. Both switches take the same value.

load_base_tiles:
  xor a
  ld (w_alt_tileset_active), a
.select:
  ld (w_tileset_select), a
  jp load_screen_graphics

load_alternate_base_tiles:
  ld a, 1
  ld (w_alt_tileset_active), a
  jr load_base_tiles.select
