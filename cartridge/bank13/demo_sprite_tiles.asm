; SYNTHETIC: the demonstration's 64 sprite tiles for 8000-83FF, the caption
; DEMO and a pointing hand (graphics/demonstration_sprites.tiles): the colour
; model's one-plane stream, then the monochrome model's two-plane stream,
; whose decoder stops at its 1024th byte, before the last run and end byte.
  org $6FE2
demo_sprite_tiles_colour:
  incbin "demonstration_sprites_colour.bin"
  org $73E0
demo_sprite_tiles_monochrome:
  incbin "demonstration_sprites_monochrome.bin"
