; SYNTHETIC tile sets of the monochrome model's scene screens in this bank
; (two-plane streams into 8E00-8FFF that run on past their window), drawn
; from graphics/scene_pictures.tiles.
  org $456B
  incbin "screen_tiles_7d_456b.bin"
  org $4D80
  incbin "screen_tiles_7d_4d80.bin"
  org $63DE
  incbin "screen_tiles_7d_63de.bin"
