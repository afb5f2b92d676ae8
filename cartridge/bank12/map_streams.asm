; SYNTHETIC tile maps and attribute maps of the screens, each a run-length
; stream of 1024 cells (a 32 x 32 BG map, row by row): a tile map of a
; landscape in the scenery tiles (screen_tile_maps.inc), and its attribute map
; in bands of BG palettes. Four tile maps that the monochrome model's maps name
; have their streams' sizes (296, 195, 174 and 375 bytes): their last sky
; cells are copies and shorter runs.

; The attribute map: the sky's BG palette 1 (rows 0-5), the buildings' and
; trees' PICTURES (rows 6-8) and the ground's 5 (rows 9-31).
screen_attributes macro pictures
  db 127, 1, 65, 1, 96, pictures, 127, 5, 127, 5, 127, 5, 127, 5, 127, 5, 101, 5, 0
  endm

; The board of the level marks in BG palette 4, from its top left cell to its
; bottom right one (the tile maps' marks_board), the cells beside it in FIELD.
marks_board_attributes macro field
  db 12, 4, 20, field, 12, 4, 20, field, 12, 4, 20, field, 12, 4, 20, field
  db 12, 4, 20, field, 12, 4, 20, field, 12, 4, 20, field, 12, 4, 20, field
  db 12, 4, 20, field, 12, 4, 20, field, 12, 4, 20, field, 12, 4
  endm

  org $439D
tiles_439d:
  screen_tile_map village_with_tower

  org $44AA
attributes_44aa:
  screen_attributes 2

  org $451A
tiles_451a:
  screen_tile_map farm_with_windmill

  org $4628
attributes_4628:
  screen_attributes 3

  org $468A
tiles_468a:
  screen_tile_map lakeside_with_boat

  org $475D
attributes_475d:
  screen_attributes 4

  org $4782
tiles_4782:
  screen_tile_map hamlet_with_tower

  org $48AB
attributes_48ab:
  screen_attributes 2

  org $493B
tiles_493b:
  screen_tile_map village_with_tower

  org $4A01
attributes_4a01:
  screen_attributes 3

  org $4A18
tiles_4a18:
  screen_tile_map farm_with_windmill

  org $4C0E
attributes_4c0e:
  screen_attributes 4

  org $4C99
tiles_4c99:
  screen_tile_map lakeside_with_boat

  org $4D7F
attributes_4d7f:
  screen_attributes 2

  org $4E0E
tiles_4e0e:
  screen_tile_map hamlet_with_tower

  org $4F1C
attributes_4f1c:
  screen_attributes 3

  org $4F6F
tiles_4f6f:
  screen_tile_map village_with_tower

  org $5031
attributes_5031:
  screen_attributes 4

  org $55C8
tiles_55c8:
  screen_tile_map farm_with_windmill

  org $5647
attributes_5647:
  screen_attributes 2

  org $5691
tiles_5691:
  screen_tile_map_of_size lakeside_with_boat, 296

  org $57B9
attributes_57b9:
  screen_attributes 3

  org $5814
tiles_5814:
  screen_tile_map hamlet_with_tower

  org $58DD
attributes_58dd:
  screen_attributes 4

  org $5969
tiles_5969:
  screen_tile_map village_with_tower

  org $5A0F
attributes_5a0f:
  screen_attributes 2

  org $5A40
tiles_5a40:
  screen_tile_map_of_size farm_with_windmill, 195

  org $5B03
attributes_5b03:
  screen_attributes 3

  org $5B46
tiles_5b46:
  screen_tile_map_of_size lakeside_with_boat, 174

  org $5BF4
attributes_5bf4:
  screen_attributes 4

  org $5C29
tiles_5c29:
  screen_tile_map hamlet_with_tower

  org $5CFB
attributes_5cfb:
  screen_attributes 2

  org $5D56
tiles_5d56:
  screen_tile_map village_with_tower

  org $5E22
attributes_5e22:
  screen_attributes 3

  org $5E81
tiles_5e81:
  screen_tile_map farm_with_windmill

  org $5F58
attributes_5f58:
  screen_attributes 4

  org $5FA7
tiles_5fa7:
  screen_tile_map lakeside_with_boat

  org $6079
attributes_6079:
  screen_attributes 2

  org $60F8
tiles_60f8:
  screen_tile_map hamlet_with_tower

  org $61CC
attributes_61cc:
  screen_attributes 3

  org $627B
tiles_627b:
  screen_tile_map_of_size village_with_tower, 375

  org $63F2
attributes_63f2:
  screen_attributes 4

  org $6453
tiles_6453:
  screen_tile_map farm_with_windmill

  org $64F0
attributes_64f0:
  screen_attributes 2

  org $654C
tiles_654c:
  screen_tile_map lakeside_with_boat

  org $664F
attributes_664f:
  screen_attributes 3

  org $66D2
tiles_66d2:
  screen_tile_map hamlet_with_tower

  org $678E
attributes_678e:
  screen_attributes 4

  org $67C5
tiles_67c5:
  screen_tile_map village_with_tower

  org $6894
attributes_6894:
  screen_attributes 2

  org $68D5
; The screens at the end of the scenes: a meadow in the scenery of their
; full tile set.
tiles_68d5:
  screen_tile_map meadow_with_trees

  org $6AD9
attributes_6ad9:
  screen_attributes 3

  org $6B37
tiles_6b37:
  screen_tile_map meadow_with_trees

  org $6D12
attributes_6d12:
  screen_attributes 4

  org $6D73
; The scene screens' shared tile map of 9C00: sky.
shared_map_6d73:
  db 127, SCENE_SKY, 127, SCENE_SKY, 127, SCENE_SKY, 127, SCENE_SKY, 127, SCENE_SKY, 127, SCENE_SKY, 127, SCENE_SKY, 127, SCENE_SKY, 8, SCENE_SKY, 0

  org $6D86
tiles_6d86:
  counter_screen_tile_map meadow_with_houses

  org $6F25
attributes_6f25:
  screen_attributes 2

  org $7172
tiles_7172:
  number_grid_tile_map meadow_with_pines

  org $7349
attributes_7349:
; The counter screens' bands, the board of the level marks in rows 19-30.
  db 127, 1, 65, 1, 96, 3, 127, 5, 127, 5, 70, 5
  marks_board_attributes 5
  db 48, 5, 0

  org $759B
tiles_759b:
  marks_window_map

  org $76DF
attributes_76df:
; The sky's BG palette 1 around the board of the marks (rows 3-14), the
; ground's 5 from the grass on row 15.
  db 100, 1
  marks_board_attributes 1
  db 16, 1, 127, 5, 127, 5, 127, 5, 127, 5, 36, 5, 0
