; SYNTHETIC tile sets of the monochrome model's scene screens in this bank
; (two-plane streams into 8C00-8DFF that run on past their window), drawn
; from graphics/scene_pictures.tiles.
  org $43CA
  incbin "screen_tiles_50_43ca.bin"
  org $5524
  incbin "screen_tiles_50_5524.bin"
