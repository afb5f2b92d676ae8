; Tile streams B of the object sets (two-plane run-length streams into
; 8E00-8FFF), monochrome model: set 0's two bytes of the low plane, and level 0's
; set's sprite tiles, drawn from graphics/objects_b.tiles.
  org $41E1
  db $82, $18, $3C, $00
  incbin "objects_b.bin"
