; The object map under a new strip: every level-placed object whose flag is set
; in it is spawned, at the bottom centre of its block. An entry is a nibble of
; the object map (bytes B0-FF of every map page, one per two block columns):
; the high nibble for the even column, flag bit 7 and index bits 4-6, the low
; nibble for the odd one, flag bit 3 and index bits 0-2.

; A new column's objects: eleven map rows of one block column.
  org $43CD
scan_object_map_column:
.page_margin = 11
.column_margin = 0
  include "object_scan_start.inc"
  call scan_object_map_rows
  ret

; A new row's objects: thirteen block columns of one map row.
  org $4447
scan_object_map_row:
.page_margin = 0
.column_margin = 6
  include "object_scan_start.inc"
  call scan_object_map_columns
  ret

; Thirteen nibbles from (H, L), nibble B, to the right along the map row.
  org $44C1
scan_object_map_columns:
  ld e, 13
  bit 0, b
  jr z, .low_nibble
.high_nibble:
  bit 7, (hl)
  jr z, .high_counted
  ld a, (hl)
  swap a
  and 7
  include "spawn_entry.inc"
.high_counted:
  dec e
  ret z
.low_nibble:
  ld b, 0
  bit 3, (hl)
  jr z, .low_counted
  ld a, (hl)
  and 7
  include "spawn_entry.inc"
.low_counted:
  ld b, 1
  inc l
  dec e
  jr nz, .high_nibble
  ret

; The position of the object-map entry at (H, L), nibble B, in the bank
; w_scan_sram_bank: h_query_y = 16 x (map row + 1), h_query_x = 16 x block
; column + 8. Keeps HL, BC and E.
  org $5781
object_spawn_position:
  ld a, (w_scan_sram_bank)
  dec a
  swap a
  add a, a
  ld d, a
  ld a, h
  sub $A0
  add a, d
  inc a
  ld d, a
  swap a
  and $F0
  ldh (h_query_y + 1), a
  ld a, d
  swap a
  and $0F
  ldh (h_query_y), a
  ld a, l
  sub $B0
  add a, a
  inc a
  sub b
  ld d, a
  swap a
  and $F0
  or 8
  ldh (h_query_x + 1), a
  ld a, d
  swap a
  and $0F
  ldh (h_query_x), a
  ret

; Eleven map rows from (H, L), always nibble B, downward.
  org $587A
scan_object_map_rows:
  ld e, 11
  bit 0, b
  jr z, .low_nibble
.high_nibble:
  bit 7, (hl)
  jr z, .high_row_done
  ld a, (hl)
  swap a
  and 7
  include "spawn_entry.inc"
.high_row_done:
  include "next_scan_row.inc"
  dec e
  jr nz, .high_nibble
  ret
.low_nibble:
  bit 3, (hl)
  jr z, .low_row_done
  ld a, (hl)
  and 7
  include "spawn_entry.inc"
.low_row_done:
  include "next_scan_row.inc"
  dec e
  jr nz, .low_nibble
  ret
