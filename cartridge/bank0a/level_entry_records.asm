; The stand-in's level entries: the lists of each level and their records.
; A record: start section (Y high nibble, X low nibble); top and bottom
; section; left and right section; level kind; object set; colour palette set;
; animated-tile delay, and the animated-tile page only when the delay is not 0;
; then the tile-set number, which the set-up reads only when asked for it.

  org $7000
entry_list_level_0:
  dw level_0_first_entry, entry_at_area_limits, no_level_entry, no_level_entry
entry_list_level_1:
  dw entry_second_level, no_level_entry
entry_list_other:
  dw entry_with_anim_tiles, no_level_entry

level_entry_records:
; Level 0's first entry: the square of rows 16-31 and columns 0-15, whose
; marker lies in row 31, with animated tiles (page 2).
level_0_first_entry:
  db $10, $03, $09, $01, $04, $05, $08, $02, $03
; The levels 2-50 start in the square of rows 32-47 and columns 16-31.
entry_with_anim_tiles:
  db $21, $03, $09, $01, $04, $05, $08, $02, $03
; Bottom section 6 and right section 10 lie just past the map's last page and
; object-map column; no animated tiles, so the tile set follows the delay.
entry_at_area_limits:
  db $10, $16, $2A, $02, $01, $02, $00, $07
entry_second_level:
  db $00, $02, $04, $00, $02, $01, $00, $05
