; The colour model's animated background tiles: the page w_anim_tiles_page of
; four 64-byte frames into w_anim_tiles, and its first frame at once into the
; four tiles at 9000.

  org $58DE
load_anim_tiles_page:
  ld a, (w_anim_tiles_page)
  add a, high(anim_tile_pages)
  ld h, a
  ld l, 0
  copy_anim_tiles_page
