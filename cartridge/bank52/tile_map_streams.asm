; SYNTHETIC tile maps of the screens, monochrome model, back to back: each
; screen's picture as the colour model's map of the same screen draws it, in
; exactly the bytes its place holds, and the shared map of 9C00.

  org $41A8
tile_map_41a8:
  screen_tile_map_of_size village_with_tower, 269

  org $42B5
tile_map_42b5:
  screen_tile_map_of_size farm_with_windmill, 270

  org $43C3
tile_map_43c3:
  screen_tile_map_of_size lakeside_with_boat, 211

  org $4496
tile_map_4496:
  screen_tile_map_of_size hamlet_with_tower, 305

  org $45C7
tile_map_45c7:
  screen_tile_map_of_size village_with_tower, 198

  org $468D
tile_map_468d:
  screen_tile_map_of_size farm_with_windmill, 482

  org $486F
tile_map_486f:
  screen_tile_map_of_size lakeside_with_boat, 233

  org $4958
tile_map_4958:
  screen_tile_map_of_size hamlet_with_tower, 270

  org $4A66
tile_map_4a66:
  screen_tile_map_of_size village_with_tower, 194

  org $4B28
tile_map_4b28:
  screen_tile_map_of_size farm_with_windmill, 130

  org $4BAA
tile_map_4baa:
  screen_tile_map_of_size hamlet_with_tower, 201

  org $4C73
tile_map_4c73:
  screen_tile_map_of_size village_with_tower, 166

  org $4D19
tile_map_4d19:
  screen_tile_map_of_size hamlet_with_tower, 210

  org $4DEB
tile_map_4deb:
  screen_tile_map_of_size village_with_tower, 197

  org $4EB0
tile_map_4eb0:
  screen_tile_map_of_size farm_with_windmill, 215

  org $4F87
tile_map_4f87:
  screen_tile_map_of_size lakeside_with_boat, 212

  org $505B
tile_map_505b:
  screen_tile_map_of_size hamlet_with_tower, 212

  org $512F
tile_map_512f:
  screen_tile_map_of_size farm_with_windmill, 157

  org $51CC
tile_map_51cc:
  screen_tile_map_of_size lakeside_with_boat, 259

  org $52CF
tile_map_52cf:
  screen_tile_map_of_size hamlet_with_tower, 188

  org $538B
tile_map_538b:
  screen_tile_map_of_size village_with_tower, 207

  org $545A
; The screens at the end of the scenes: a meadow, as bank 12's.
tile_map_545a:
  screen_tile_map_of_size meadow_with_trees, 502

  org $5650
tile_map_5650:
  screen_tile_map_of_size meadow_with_trees, 429

  org $57FD
; The scene screens' shared map of 9C00: sky.
shared_tile_map_57fd:
  db 127, SCENE_SKY, 127, SCENE_SKY, 127, SCENE_SKY, 127, SCENE_SKY, 127, SCENE_SKY, 127, SCENE_SKY, 127, SCENE_SKY, 127, SCENE_SKY, 8, SCENE_SKY, 0

  org $5810
tile_map_5810:
  counter_screen_tile_map_of_size meadow_with_houses, 413

  org $59AD
tile_map_59ad:
  number_grid_tile_map_of_size meadow_with_pines, 472

  org $5B85
tile_map_5b85:
  marks_window_map_of_size 283
