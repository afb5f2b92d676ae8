; Tile streams B of the object sets (two-plane run-length streams into
; 8E00-8FFF), colour model: set 0's two bytes of the low plane, level 0's set
; none.
  org $41E1
  db $82, $18, $3C, $00
  db $00
