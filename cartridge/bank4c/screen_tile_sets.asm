; SYNTHETIC tile sets of the monochrome model's scene screens in this bank
; (two-plane streams into 9000-94FF or 9500-97FF that run on past their
; window), drawn from graphics/scene_pictures.tiles.
  org $48E4
  incbin "screen_tiles_4c_48e4.bin"
  org $4D1D
  incbin "screen_tiles_4c_4d1d.bin"
  org $4F9E
  incbin "screen_tiles_4c_4f9e.bin"
  org $53C7
  incbin "screen_tiles_4c_53c7.bin"
  org $56A0
  incbin "screen_tiles_4c_56a0.bin"
  org $5931
  incbin "screen_tiles_4c_5931.bin"
  org $5DF3
  incbin "screen_tiles_4c_5df3.bin"
  org $629C
  incbin "screen_tiles_4c_629c.bin"
  org $652D
  incbin "screen_tiles_4c_652d.bin"
  org $69C6
  incbin "screen_tiles_4c_69c6.bin"
  org $6BD7
  incbin "screen_tiles_4c_6bd7.bin"
  org $7058
  incbin "screen_tiles_4c_7058.bin"
