; SYNTHETIC two-plane run-length streams of the colour model's screen
; graphics, each a uniform tile (one byte for every low plane row, another for
; every high plane row). The other tile sets of the table at 00:205B are
; empty streams here.

; 8000-89FF, VRAM bank 0.
  org KQV_TILES
  db $7F, $23, $7F, $23, $7F, $23, $7F, $23, $7F, $23
  db $7F, $23, $7F, $23, $7F, $23, $7F, $23, $7F, $23, $0A, $23
  db $7F, $32, $7F, $32, $7F, $32, $7F, $32, $7F, $32
  db $7F, $32, $7F, $32, $7F, $32, $7F, $32, $7F, $32, $0A, $32
  db $00

; 8000-89FF, VRAM bank 1.
  org KQV_TILES_BANK1
  db $7F, $81, $7F, $81, $7F, $81, $7F, $81, $7F, $81
  db $7F, $81, $7F, $81, $7F, $81, $7F, $81, $7F, $81, $0A, $81
  db $7F, $18, $7F, $18, $7F, $18, $7F, $18, $7F, $18
  db $7F, $18, $7F, $18, $7F, $18, $7F, $18, $7F, $18, $0A, $18
  db $00

; 8000-89FF, the tile block.
  org KQV_TILE_BLOCK
  db $7F, $4D, $7F, $4D, $7F, $4D, $7F, $4D, $7F, $4D
  db $7F, $4D, $7F, $4D, $7F, $4D, $7F, $4D, $7F, $4D, $0A, $4D
  db $7F, $D4, $7F, $D4, $7F, $D4, $7F, $D4, $7F, $D4
  db $7F, $D4, $7F, $D4, $7F, $D4, $7F, $D4, $7F, $D4, $0A, $D4
  db $00

; DC00-DFFF, alternate tile set 1.
  org $578C
  db $7F, $57, $7F, $57, $7F, $57, $7F, $57, $04, $57
  db $7F, $75, $7F, $75, $7F, $75, $7F, $75, $04, $75
  db $00
