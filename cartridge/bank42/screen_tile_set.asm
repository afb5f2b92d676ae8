; SYNTHETIC: the tile set of the level entry, save, confirmation and pause
; screens on the monochrome model, a two-plane run-length stream filling
; 8000-97FF (00:08DB), drawn from graphics/menu_screens.tiles in the shades
; that BGP D2 shows.

  org $52F1
menu_screens_tiles_monochrome:
  incbin "menu_screens_monochrome.bin"
