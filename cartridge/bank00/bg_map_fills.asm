; The background maps filled with one tile. Each returns HL past its map and
; BC = 0, A = D = the tile.

; 9800-9BFF with tile 0xFF (no caller).
  org $1A01
fill_bg_map_9800_ff:
  ld a, $FF
  jr fill_bg_map_9800.tile_loaded

; 9800-9BFF with tile 0x7F.
  org $1A05
fill_bg_map_9800:
  ld a, $7F
.tile_loaded:
  ld hl, $9800
  ld bc, $0400
  call fill_bytes
  ret

; 9C00-9FFF with tile 0xFF.
  org $1A11
fill_bg_map_9c00:
  ld a, $FF
  ld hl, $9C00
  ld bc, $0400
  call fill_bytes
  ret
