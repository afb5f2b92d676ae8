; The map loaders: BC = a tile map's run-length stream, HL = its attribute
; map's, both in this bank. When h_kqv_flag is 1 (the colour model) the
; attribute map goes into VRAM bank 1 first (VBK 0 again after it); the tile
; map goes into the VRAM bank that VBK selects. w_load_bank = this bank for
; both decodes.

map_loader macro area
  push bc
  ldh a, (h_kqv_flag)
  dec a
  jr nz, .tile_map
  ld a, 1
  ldh (rVBK), a
  ld bc, area
  ld a, $12
  ld (w_load_bank), a
  call decode_run_length_from_bank
  xor a
  ldh (rVBK), a
.tile_map:
  pop hl
  ld bc, area
  ld a, $12
  ld (w_load_bank), a
  call decode_run_length_from_bank
  ret
  endm

load_maps_9800:
  map_loader $9800
load_maps_9c00:
  map_loader $9C00
