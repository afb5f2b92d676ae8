; The level tile sets of the colour model: two-plane run-length streams drawn
; from graphics/: tile set 1 (9000-94FF), 2 (9500-97FF), 3 (8A00-8BFF) and
; the graphics sets' tile set 2 (9500-97FF), and tile set 2 in the road's three
; looks (heath, cobbles, sand).

  org $4000
level_tiles1_colour:
  incbin "level_tiles1_colour.bin"
level_tiles2_colour:
  incbin "level_tiles2_colour.bin"
level_tiles3_colour:
  incbin "level_tiles3_colour.bin"
alternative_tiles2_colour:
  incbin "level_tiles2_alternative_colour.bin"
heath_tiles2_colour:
  incbin "heath_tiles2_colour.bin"
cobbles_tiles2_colour:
  incbin "cobbles_tiles2_colour.bin"
sand_tiles2_colour:
  incbin "sand_tiles2_colour.bin"
