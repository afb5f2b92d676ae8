; SYNTHETIC tile maps and attribute maps of the screens, each a run-length
; stream of 1024 cells (a 32 x 32 BG map, row by row): a tile map of a sky with
; a row of pictures of the scene tiles over the ground, and its attribute map
; in bands of BG palettes. Four tile maps that the monochrome model's maps name
; have their streams' sizes (296, 195, 174 and 375 bytes): their last sky
; cells are copies and shorter runs.

; The attribute map: the sky's BG palette 1, the pictures' PICTURES, the
; ground's 5 and 0 below the screen.
screen_attributes macro pictures
  db 127, 1, 97, 1, 127, pictures, 1, pictures, 127, 5, 97, 5
  db 127, 0, 127, 0, 127, 0, 67, 0, 0
  endm

  org $439D
tiles_439d:
  screen_tile_map 0, $80

  org $44AA
attributes_44aa:
  screen_attributes 2

  org $451A
tiles_451a:
  screen_tile_map 1, $81

  org $4628
attributes_4628:
  screen_attributes 3

  org $468A
tiles_468a:
  screen_tile_map 2, $82

  org $475D
attributes_475d:
  screen_attributes 4

  org $4782
tiles_4782:
  screen_tile_map 3, $83

  org $48AB
attributes_48ab:
  screen_attributes 2

  org $493B
tiles_493b:
  screen_tile_map 0, $84

  org $4A01
attributes_4a01:
  screen_attributes 3

  org $4A18
tiles_4a18:
  screen_tile_map 1, $85

  org $4C0E
attributes_4c0e:
  screen_attributes 4

  org $4C99
tiles_4c99:
  screen_tile_map 2, $86

  org $4D7F
attributes_4d7f:
  screen_attributes 2

  org $4E0E
tiles_4e0e:
  screen_tile_map 3, $87

  org $4F1C
attributes_4f1c:
  screen_attributes 3

  org $4F6F
tiles_4f6f:
  screen_tile_map 0, $88

  org $5031
attributes_5031:
  screen_attributes 4

  org $55C8
tiles_55c8:
  screen_tile_map 1, $89

  org $5647
attributes_5647:
  screen_attributes 2

  org $5691
tiles_5691:
  screen_tile_map_rows 2, $8A
  db $80 + 2
  ds 2, SKY
  db 5, SKY, 5, SKY, 5, SKY, 5, SKY, 5, SKY, 5, SKY, 5, SKY, 5, SKY
  db 5, SKY, 5, SKY, 5, SKY, 5, SKY, 5, SKY, 5, SKY, 5, SKY, 5, SKY
  db 5, SKY, 5, SKY, 5, SKY, 5, SKY, 5, SKY, 5, SKY, 5, SKY, 5, SKY
  db 5, SKY, 5, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY
  db 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY
  db 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY
  db 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY
  db 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY
  db 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY
  db 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY
  db 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY
  db 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY
  db 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY
  db 4, SKY, 4, SKY, 4, SKY, 4, SKY
  db 0

  org $57B9
attributes_57b9:
  screen_attributes 3

  org $5814
tiles_5814:
  screen_tile_map 3, $8B

  org $58DD
attributes_58dd:
  screen_attributes 4

  org $5969
tiles_5969:
  screen_tile_map 0, $8C

  org $5A0F
attributes_5a0f:
  screen_attributes 2

  org $5A40
tiles_5a40:
  screen_tile_map_rows 1, $8D
  db 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY
  db 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY
  db 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY
  db 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY
  db 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY
  db 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 8, SKY, 7, SKY
  db 7, SKY, 7, SKY, 7, SKY, 7, SKY, 7, SKY, 7, SKY, 7, SKY, 7, SKY
  db 7, SKY, 7, SKY, 7, SKY
  db 0

  org $5B03
attributes_5b03:
  screen_attributes 3

  org $5B46
tiles_5b46:
  screen_tile_map_rows 2, $8E
  db $80 + 2
  ds 2, SKY
  db 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY
  db 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY
  db 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY
  db 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY, 10, SKY
  db 10, SKY, 10, SKY, 10, SKY, 9, SKY, 9, SKY, 9, SKY, 9, SKY, 9, SKY
  db 9, SKY, 9, SKY, 9, SKY, 9, SKY, 9, SKY, 9, SKY, 9, SKY
  db 0

  org $5BF4
attributes_5bf4:
  screen_attributes 4

  org $5C29
tiles_5c29:
  screen_tile_map 3, $8F

  org $5CFB
attributes_5cfb:
  screen_attributes 2

  org $5D56
tiles_5d56:
  screen_tile_map 0, $80

  org $5E22
attributes_5e22:
  screen_attributes 3

  org $5E81
tiles_5e81:
  screen_tile_map 1, $81

  org $5F58
attributes_5f58:
  screen_attributes 4

  org $5FA7
tiles_5fa7:
  screen_tile_map 2, $82

  org $6079
attributes_6079:
  screen_attributes 2

  org $60F8
tiles_60f8:
  screen_tile_map 3, $83

  org $61CC
attributes_61cc:
  screen_attributes 3

  org $627B
tiles_627b:
  screen_tile_map_rows 0, $84
  db 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY
  db 4, SKY, 4, SKY, 4, SKY, 4, SKY, 4, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 3, SKY, 3, SKY, 3, SKY, 3, SKY, 3, SKY
  db 0

  org $63F2
attributes_63f2:
  screen_attributes 4

  org $6453
tiles_6453:
  screen_tile_map 1, $85

  org $64F0
attributes_64f0:
  screen_attributes 2

  org $654C
tiles_654c:
  screen_tile_map 2, $86

  org $664F
attributes_664f:
  screen_attributes 3

  org $66D2
tiles_66d2:
  screen_tile_map 3, $87

  org $678E
attributes_678e:
  screen_attributes 4

  org $67C5
tiles_67c5:
  screen_tile_map 0, $88

  org $6894
attributes_6894:
  screen_attributes 2

  org $68D5
tiles_68d5:
  screen_tile_map 1, $89

  org $6AD9
attributes_6ad9:
  screen_attributes 3

  org $6B37
tiles_6b37:
  screen_tile_map 2, $8A

  org $6D12
attributes_6d12:
  screen_attributes 4

  org $6D73
; The scene screens' shared tile map of 9C00: sky.
shared_map_6d73:
  db 127, SKY, 127, SKY, 127, SKY, 127, SKY, 127, SKY, 127, SKY, 127, SKY, 127, SKY, 8, SKY, 0

  org $6D86
tiles_6d86:
  screen_tile_map 3, $8B

  org $6F25
attributes_6f25:
  screen_attributes 2

  org $7172
tiles_7172:
  screen_tile_map 0, $8C

  org $7349
attributes_7349:
  screen_attributes 3

  org $759B
tiles_759b:
  screen_tile_map 1, $8D

  org $76DF
attributes_76df:
  screen_attributes 4
