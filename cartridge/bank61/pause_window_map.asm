; Monochrome model, with the LCD off: the pause menu's window map into
; 9C00-9FFF, from the stream right behind the loader in this bank (mapped by
; the far call 00:057D).

  org $4000
load_pause_window_map_monochrome:
  ld hl, pause_window_map_monochrome
  ld bc, $9C00
  call decode_run_length
  ret

; SYNTHETIC: the colour model's window tiles of bank 21, 1024 cells.
pause_window_map_monochrome:
  pause_menu_window_cells
