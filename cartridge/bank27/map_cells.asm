; The level map kept in cartridge RAM: the map-wide flip of the toggle blocks
; that a hit made due, and the queries of a cell (its object-map code, the
; position of its bottom centre, the screen that holds a position).

TOGGLE_SECOND_STATE equ $68
TOGGLE_FAMILY_FIRST equ $60
TOGGLE_STEP equ 8
WIDE_SCREENS_PER_ROW equ 10
TALL_SCREENS_PER_ROW equ 5

  org $5BCD
flip_toggle_blocks:
  ld a, (w_toggle_sweep_pending)
  and a
  ret z
  xor a
  ld (w_toggle_sweep_pending), a
; B = the first code of the state to flip, C = what it gets added.
  ld bc, TOGGLE_FAMILY_FIRST << 8 | TOGGLE_STEP
  ld a, (w_toggle_hit_code)
  cp TOGGLE_SECOND_STATE
  jr nz, .layout
  ld bc, TOGGLE_SECOND_STATE << 8 | (-TOGGLE_STEP & $FF)
.layout:
  ld a, (w_level_type_flag)
  and a
  jr nz, .tall
; Wide: bank 1 and half of bank 2, 160 columns.
  ld a, 1
  ld de, 32 << 8 | 160
  call .sweep_bank
  ld a, 2
  ld de, 16 << 8 | 160
  jp .sweep_bank
.tall:
  ld a, 1
  ld de, 32 << 8 | 80
  call .sweep_bank
  ld a, 2
  ld de, 32 << 8 | 80
  call .sweep_bank
  ld a, 3
  ld de, 32 << 8 | 80
; D pages from 0xA0 and E columns from 0 of cartridge-RAM bank A, with the
; bank mapped before restored.
.sweep_bank:
  ld h, a
  ldh a, (h_sram_bank)
  push af
  ld a, h
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld h, MAP_FIRST_PAGE
.page:
  ld l, 0
  push de
.cell:
  ld a, (hl)
  and $7F
  sub b
  cp TOGGLE_STEP
  jr nc, .next_cell
  ld a, (hl)
  add c
  ld (hl), a
.next_cell:
  inc l
  dec e
  jr nz, .cell
  pop de
  inc h
  dec d
  jr nz, .page
  restore_sram_bank
  ret

; A = the object-map code of the cell HL (its bank mapped): the high nibble of
; the byte at 0xB0 + column / 2 for an even column, the low nibble for an odd
; one; HL = that byte.
  org $5DD0
read_object_map_code:
  ld a, l
  srl a
  add low(s_object_map)
  bit 0, l
  ld l, a
  ld a, (hl)
  jr nz, .odd_column
  swap a
.odd_column:
  and $0F
  ret

; h_query_y, h_query_x = the bottom centre of the cell HL in bank
; w_query_sram_bank: Y = 16 x row + 16, X = 16 x column + 8. H is left as the
; row within the bank; only A and D change besides.
  org $5DE6
find_cell_bottom_centre:
  ld a, h
  sub MAP_FIRST_PAGE
  ld h, a
  ld a, (w_query_sram_bank)
  dec a
  add a
  ld d, a
  ld a, h
  swap a
  and $0F
  add d
  ld d, a
  ld a, h
  swap a
  and $F0
  add $10
  ldh (h_query_y + 1), a
  ld a, d
  adc 0
  ldh (h_query_y), a
  ld a, l
  swap a
  and $0F
  ld d, a
  ld a, l
  swap a
  and $F0
  add 8
  ldh (h_query_x + 1), a
  ld a, d
  adc 0
  ldh (h_query_x), a
  ret

; w_level_entry = the 256 x 256-pixel screen that holds the position HL (Y
; high, Y low, X high, X low): X page + screens per map row x Y page.
  org $5E1D
find_screen_of_position:
  ld c, (hl)
  inc hl
  inc hl
  ld a, (hl)
  ld b, a
  ld a, c
  and a
  jr z, .entry
  ld d, WIDE_SCREENS_PER_ROW
  ld a, (w_level_type_flag)
  and a
  jr z, .rows
  ld d, TALL_SCREENS_PER_ROW
.rows:
  ld a, b
.next_row:
  add d
  dec c
  jr nz, .next_row
  ld b, a
.entry:
  ld a, b
  ld (w_level_entry), a
  ret
