; Monochrome model, with the LCD off: the level entry screen's tile map into
; 9800-9BFF, from the stream right behind the loader in this bank (mapped by
; the far call 00:0554). Zero bytes follow to the bank's end.

  org $4000
load_entry_screen_map_monochrome:
  ld hl, entry_screen_map_monochrome
  ld bc, $9800
  call decode_run_length
  ret

; SYNTHETIC: the colour model's tile map of bank 22, 1024 cells.
entry_screen_map_monochrome:
  entry_screen_cells
