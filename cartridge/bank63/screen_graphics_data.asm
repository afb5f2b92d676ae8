; SYNTHETIC two-plane run-length streams of the monochrome model's screen
; graphics, each a uniform tile (one byte for every low plane row, another for
; every high plane row). The other tile sets of the table at 00:20E3 are
; empty streams here.

; 8000-89FF.
  org NQV_TILES
  db $7F, $63, $7F, $63, $7F, $63, $7F, $63, $7F, $63
  db $7F, $63, $7F, $63, $7F, $63, $7F, $63, $7F, $63, $0A, $63
  db $7F, $36, $7F, $36, $7F, $36, $7F, $36, $7F, $36
  db $7F, $36, $7F, $36, $7F, $36, $7F, $36, $7F, $36, $0A, $36
  db $00

; DC00-DFFF, alternate tile set 1.
  org $4B42
  db $7F, $4B, $7F, $4B, $7F, $4B, $7F, $4B, $04, $4B
  db $7F, $B4, $7F, $B4, $7F, $B4, $7F, $B4, $04, $B4
  db $00
