; Tile streams A of the object sets (two-plane run-length streams into
; 8C00-8DFF), colour model: level 0's set's sprite tiles, drawn from
; graphics/objects_a.tiles, which set 0 and the scene screens' load 11:43A2
; take as well.
  org $4000
  incbin "objects_a.bin"
