; The full screen tile set of the model into 8000-97FF, with the LCD off: on
; the colour model the plain stream of bank 11 into the VRAM bank the caller
; selected (w_load_bank left at $11), on the monochrome model the two-plane
; stream behind this routine. Reached on both models through 00:3E02.

  org $67BD
load_model_full_tile_set:
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ld hl, tiles_8000_11_6583
  ld bc, $8000
  ld a, $11
  ld (w_load_bank), a
  call decode_run_length_from_bank
  ret
.monochrome:
  ld hl, full_tile_set_monochrome
  call decode_tiles_8000_97ff
  ret

; SYNTHETIC: the full tile set of graphics/full_tile_set.tiles, in the
; shades that the screens' BGP D2 shows, 384 tiles.
full_tile_set_monochrome:
  incbin "screen_tiles_51_67d8.bin"
