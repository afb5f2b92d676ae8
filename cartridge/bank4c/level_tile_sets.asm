; The level tile sets of the monochrome model: two-plane run-length streams drawn
; from graphics/: tile set 1 (9000-94FF), 2 (9500-97FF), 3 (8A00-8BFF) and
; the graphics sets' tile set 2 (9500-97FF), and tile set 2 in the road's three
; looks (heath, cobbles, sand).

  org $4000
level_tiles1_monochrome:
  incbin "level_tiles1_monochrome.bin"
level_tiles2_monochrome:
  incbin "level_tiles2_monochrome.bin"
level_tiles3_monochrome:
  incbin "level_tiles3_monochrome.bin"
alternative_tiles2_monochrome:
  incbin "level_tiles2_alternative_monochrome.bin"
heath_tiles2_monochrome:
  incbin "heath_tiles2_monochrome.bin"
cobbles_tiles2_monochrome:
  incbin "cobbles_tiles2_monochrome.bin"
sand_tiles2_monochrome:
  incbin "sand_tiles2_monochrome.bin"
