; SYNTHETIC tile sets of the monochrome model's scene screens in this bank,
; drawn from graphics/scene_pictures.tiles and scene_frame.tiles: two-plane
; streams of 8A00-8BFF, 8C00-8DFF, 8E00-8FFF and 9000-97FF that run on past
; their window.

  org $43D4
tiles_8a00_51_43d4:
  incbin "screen_tiles_51_43d4.bin"

  org $453D
tiles_8a00_51_453d:
  incbin "screen_tiles_51_453d.bin"

  org $4686
tiles_8a00_51_4686:
  incbin "screen_tiles_51_4686.bin"

  org $485F
tiles_8a00_51_485f:
  incbin "screen_tiles_51_485f.bin"

  org $49F8
tiles_8a00_51_49f8:
  incbin "screen_tiles_51_49f8.bin"

  org $4B79
tiles_8c00_51_4b79:
  incbin "screen_tiles_51_4b79.bin"

  org $4CFA
tiles_8c00_51_4cfa:
  incbin "screen_tiles_51_4cfa.bin"

  org $4EB3
tiles_8c00_51_4eb3:
  incbin "screen_tiles_51_4eb3.bin"

  org $4FFC
tiles_8c00_51_4ffc:
  incbin "screen_tiles_51_4ffc.bin"

  org $519D
tiles_8e00_51_519d:
  incbin "screen_tiles_51_519d.bin"

  org $52BE
tiles_8e00_51_52be:
  incbin "screen_tiles_51_52be.bin"

  org $544F
tiles_8e00_51_544f:
  incbin "screen_tiles_51_544f.bin"

  org $55D8
tiles_8e00_51_55d8:
  incbin "screen_tiles_51_55d8.bin"

  org $5761
tiles_8e00_51_5761:
  incbin "screen_tiles_51_5761.bin"

  org $58B2
tiles_8e00_51_58b2:
  incbin "screen_tiles_51_58b2.bin"

  org $598B
tiles_9000_51_598b:
  incbin "screen_tiles_51_598b.bin"

  org $609C
tiles_9000_51_609c:
  incbin "screen_tiles_51_609c.bin"
