; SYNTHETIC: the tile stream of the second family's sets (a two-plane
; run-length stream into 8A00-8FFF), monochrome model: the objects' sprites of
; graphics/object_kinds_second_family.tiles.
  org $4000
  incbin "objects_second_family.bin"
