; SYNTHETIC tile set of the monochrome model's scene screens in this bank (a
; two-plane stream into 9000-94FF that runs on past its window), drawn from
; graphics/scene_pictures.tiles.
  org $4000
  incbin "screen_tiles_7b_4000.bin"
