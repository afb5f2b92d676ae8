; The monochrome model's animated background tiles: the page w_anim_tiles_page
; of four 64-byte frames into w_anim_tiles, and its first frame at once into
; the four tiles at 9000. The page number is not checked.

  org $4000
load_anim_tiles_page_monochrome:
  ld hl, anim_tile_pages_monochrome
  ld a, (w_anim_tiles_page)
  ld d, a
  ld e, 0
  add hl, de
  copy_anim_tiles_page
