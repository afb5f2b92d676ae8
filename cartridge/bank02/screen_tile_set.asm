; SYNTHETIC: the tile set of the level entry, save, confirmation and pause
; screens on the colour model, a plain run-length stream of 6144 bytes to
; 8000 (00:2BCC), drawn from graphics/menu_screens.tiles.

  org $5771
menu_screens_tiles_colour:
  incbin "menu_screens_colour.bin"
