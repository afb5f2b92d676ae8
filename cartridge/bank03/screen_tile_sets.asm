; SYNTHETIC tile sets of the scene screens in this bank (two-plane streams
; into 9000-94FF or 9500-97FF that run on past their window), drawn from
; graphics/scene_pictures.tiles.
  org $4CCC
  incbin "screen_tiles_03_4ccc.bin"
  org $5155
  incbin "screen_tiles_03_5155.bin"
  org $541E
  incbin "screen_tiles_03_541e.bin"
  org $58C7
  incbin "screen_tiles_03_58c7.bin"
  org $5B80
  incbin "screen_tiles_03_5b80.bin"
  org $5FC1
  incbin "screen_tiles_03_5fc1.bin"
  org $66FC
  incbin "screen_tiles_03_66fc.bin"
  org $7128
  incbin "screen_tiles_03_7128.bin"
