; OBJ palettes 0-6 of the level-end screen (made up: 4 shades each), which
; bank 27 writes with the OBJ palette loader.

  org $4098
level_end_obj_palettes:
  dw $7FFF, $5294, $294A, $0000,  $7FFF, $03FF, $01EF, $0000
  dw $7FFF, $7C1F, $3C0F, $0000,  $7FFF, $7FE0, $3DE0, $0000
  dw $7FFF, $03E0, $01E0, $0000,  $7FFF, $001F, $000F, $0000
  dw $7FFF, $7C00, $3C00, $0000
