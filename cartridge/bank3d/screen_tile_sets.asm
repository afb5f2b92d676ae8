; SYNTHETIC tile sets of the scene screens in this bank (two-plane streams
; into 8E00-8FFF that run on past their window), drawn from
; graphics/scene_pictures.tiles.
  org $4563
  incbin "screen_tiles_3d_4563.bin"
  org $4D70
  incbin "screen_tiles_3d_4d70.bin"
  org $6396
  incbin "screen_tiles_3d_6396.bin"
