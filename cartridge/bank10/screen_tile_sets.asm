; SYNTHETIC tile sets of the scene screens in this bank (two-plane streams
; into 8C00-8DFF that run on past their window), drawn from
; graphics/scene_pictures.tiles.
  org $43CA
  incbin "screen_tiles_10_43ca.bin"
  org $54BC
  incbin "screen_tiles_10_54bc.bin"
