; SYNTHETIC tile sets of the monochrome model's scene screens in this bank
; (two-plane streams into 9000-94FF or 9500-97FF that run on past their
; window), drawn from graphics/scene_pictures.tiles.
  org $4CA4
  incbin "screen_tiles_43_4ca4.bin"
  org $5125
  incbin "screen_tiles_43_5125.bin"
  org $5406
  incbin "screen_tiles_43_5406.bin"
  org $58A7
  incbin "screen_tiles_43_58a7.bin"
  org $5B60
  incbin "screen_tiles_43_5b60.bin"
  org $5FB1
  incbin "screen_tiles_43_5fb1.bin"
  org $66E4
  incbin "screen_tiles_43_66e4.bin"
  org $7120
  incbin "screen_tiles_43_7120.bin"
