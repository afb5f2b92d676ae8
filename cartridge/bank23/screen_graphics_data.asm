; SYNTHETIC two-plane run-length streams of the colour model's screen
; graphics, drawn from graphics/: the player's sprite tiles in 8000-89FF of
; VRAM bank 0 and in the tile block, nothing in VRAM bank 1, the player's form
; in the alternate tile set 1. The other tile sets of the table at 00:205B are
; empty streams; those that follow a stream of these are written out, so that
; a stream that outgrew its room would show as an overlap.

; 8000-89FF, VRAM bank 0.
  org KQV_TILES
  incbin "player_tiles.bin"

; 8000-89FF, VRAM bank 1.
  org KQV_TILES_BANK1
  incbin "blank_tiles.bin"

; 8000-89FF, the tile block.
  org KQV_TILE_BLOCK
  incbin "player_tiles.bin"

; Alternate tile set 3.
  org $559B
  db $00

; DC00-DFFF, alternate tile set 1.
  org $578C
  incbin "player_form_tiles.bin"

; Alternate tile set 2.
  org $59FD
  db $00
