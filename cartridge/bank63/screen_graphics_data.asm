; SYNTHETIC two-plane run-length streams of the monochrome model's screen
; graphics, drawn from graphics/: the player's sprite tiles in 8000-89FF, the
; player's form in the alternate tile set 1. The other tile sets of the table
; at 00:20E3 are empty streams; those that follow a stream of these are written
; out, so that a stream that outgrew its room would show as an overlap.

; 8000-89FF.
  org NQV_TILES
  incbin "player_tiles.bin"

; Alternate tile set 3.
  org $4931
  db $00

; DC00-DFFF, alternate tile set 1.
  org $4B42
  incbin "player_form_tiles.bin"

; Alternate tile set 2.
  org $4DCB
  db $00
