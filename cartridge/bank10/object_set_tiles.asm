; Tile streams A of the object sets (two-plane run-length streams into
; 8C00-8DFF), colour model: set 0's four bytes of the low plane, and level 0's
; set's sprite tiles, drawn from graphics/objects_a.tiles.
  org $4000
  db $04, $FF, $00
  incbin "objects_a.bin"
