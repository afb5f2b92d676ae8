; STAND-IN for what the tests of the grid game's steps run through before the
; areas that own these addresses are merged.

; STAND-IN of the cells' positions: the cover's rest, then rows Y 38, 48, 58
; of columns X 28, 38, 48.
  org $55BE
  db $28, $00
  db $38, $28, $38, $38, $38, $48
  db $48, $28, $48, $38, $48, $48
  db $58, $28, $58, $38, $58, $48

; STAND-IN of the open cells' marks: nothing drawn.
  org $55D2
  ret
