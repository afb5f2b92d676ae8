; PLACEHOLDER of the full tile set of both models, 8000-97FF in the VRAM bank
; that VBK selects: on the colour model the plain stream of bank 11 that the
; scene screens' family 2 starts from; on the monochrome model it returns at
; once. Tests that rely on the colour path: the tile sets of family 2
; (screen_graphics_family_2_test.cpp) and the totals screen's set-up
; (record_screens_test.cpp, TotalsScreenSetUp).
  org $67BD
load_full_tile_set_placeholder:
  ldh a, (h_kqv_flag)
  and a
  ret z
  ld hl, tiles_8000_11_6583
  ld bc, $8000
  ld a, $11
  ld (w_load_bank), a
  call decode_run_length_from_bank
  ret
