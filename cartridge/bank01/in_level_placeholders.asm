; PLACEHOLDERS of the in-level routines of bank 01.

; The object pass over the eight slots: moves no object.
  org $5536
run_objects:
  ret

; The counter loss of a hit. It does only what the hit reaction relies on:
; unless w_alt_entry_flag is set, it keeps the query position in
; w_saved_query_pos; it takes no counter units.
  org $5380
take_units_for_hit:
  ld a, (w_alt_entry_flag)
  and a
  ret nz
  ld hl, h_query_y
  ld de, w_saved_query_pos
  ld b, 4
.copy:
  ld a, (hl+)
  ld (de), a
  inc de
  dec b
  jr nz, .copy
  ret

; The next game state.
  org $4052
  ret

; Player state changes.
  org $54CD
  ret
  org $431A
  ret
  org $4326
  ret
  org $46EE
  ret
