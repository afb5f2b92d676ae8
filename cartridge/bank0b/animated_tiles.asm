; The colour model's animated background tiles: the page w_anim_tiles_page of
; four 64-byte frames into w_anim_tiles, and its first frame at once into the
; four tiles at 9000. Leaves B = 0, HL = C240 and DE = 9040.
ANIM_TILE_FRAME_BYTES equ 64

  org $58DE
load_anim_tiles_page:
  ld a, (w_anim_tiles_page)
  add a, high(anim_tile_pages)
  ld h, a
  ld l, 0
  ld de, w_anim_tiles
  ld b, 0
  call copy_short
  ld hl, w_anim_tiles
  ld de, $9000
  ld b, ANIM_TILE_FRAME_BYTES
  call copy_short
  ret
