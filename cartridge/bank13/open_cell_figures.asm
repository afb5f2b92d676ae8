; Where the grid's figures stand on the cells, and the figure w_actor6 drawn
; on every open cell while its state is 1.

; Cell positions (Y, X) of the figures: entry 0 is where the covers run their
; animation once a frame, entries 1-9 the cells.
cell_position macro row, column
  db $38 + $10 * row, $28 + $10 * column
  endm

  org $55BE
cell_positions:
  db $28, $00
  cell_position 0, 0
  cell_position 0, 1
  cell_position 0, 2
  cell_position 1, 0
  cell_position 1, 1
  cell_position 1, 2
  cell_position 2, 0
  cell_position 2, 1
  cell_position 2, 2

; w_cell_loop names the cell being drawn and is 0 again afterwards.
  org $55D2
draw_open_cell_figures:
  ld a, (w_actor6 + ACTOR_STATE)
  and a
  ret z
  ld a, 1
.cell:
  ld b, a
  add a, a
  ld hl, cell_positions
  call add_a_to_hl
  ld a, (hl+)
  ld (w_actor6), a
  ld a, (hl)
  ld (w_actor6 + 1), a
  ld a, b
  ld (w_cell_loop), a
  cp GRID_LAST_CELL
  ld a, (w_cell_mask + 1)
  jr z, .covered_test
  ld a, (w_cell_mask)
.shift:
  dec b
  jr z, .covered_test
  rrca
  jr .shift
.covered_test:
  rrca                                  ; the cell's bit into carry
  call nc, draw_grid_actor6
  ld a, (w_cell_loop)
  inc a
  cp GRID_LAST_CELL + 1
  jr nz, .cell
  xor a
  ld (w_cell_loop), a
  ret
