; SYNTHETIC tile sets of the scene screens in this bank (two-plane streams
; into 9000-94FF or 9500-97FF that run on past their window), drawn from
; graphics/scene_pictures.tiles.
  org $48EC
  incbin "screen_tiles_0c_48ec.bin"
  org $4D35
  incbin "screen_tiles_0c_4d35.bin"
  org $4FB6
  incbin "screen_tiles_0c_4fb6.bin"
  org $53DF
  incbin "screen_tiles_0c_53df.bin"
  org $5680
  incbin "screen_tiles_0c_5680.bin"
  org $5909
  incbin "screen_tiles_0c_5909.bin"
  org $5DCB
  incbin "screen_tiles_0c_5dcb.bin"
  org $627C
  incbin "screen_tiles_0c_627c.bin"
  org $6515
  incbin "screen_tiles_0c_6515.bin"
  org $699E
  incbin "screen_tiles_0c_699e.bin"
  org $6BAF
  incbin "screen_tiles_0c_6baf.bin"
  org $7040
  incbin "screen_tiles_0c_7040.bin"
