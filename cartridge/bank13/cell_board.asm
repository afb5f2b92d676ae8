; The number grid's board of nine cells (cell n in row (n - 1) / 3, column
; (n - 1) mod 3): a cell's bit in w_cell_mask set draws a cover on it. The
; cover figure w_actor3 opens or covers one cell at a time; the shuffle gives
; the cells new pictures through the VBlank update list while they are covered.

GRID_LAST_CELL     equ 9
REVEAL_ALL_DONE    equ $80
COVER_FIGURE_OPEN  equ 2                ; w_actor3's states
COVER_FIGURE_COVER equ 3
COVER_FIGURE_PARAMETER equ 6
SOUND_CELL_STEP    equ $D3
SHUFFLE_PERIOD     equ 4                ; frames a shuffle tick
CELL_PICTURES      equ 9                ; entries 0-8 drawn
CELL_LOWER_ROW     equ $20              ; a cell's lower tiles one map row down

; Uncovers the next cell of w_reveal_order (cell 9 is bit 0 of the mask's
; second byte) and moves the cover figure there in its opening state.
  org $44C2
uncover_next_cell:
  ld a, (w_reveal_index)
  ld hl, w_reveal_order
  call add_a_to_hl
  ld a, (hl)
  ld (w_cell_current), a
  cp GRID_LAST_CELL
  jr nz, .first_eight
  ld hl, w_cell_mask + 1
  res 0, (hl)
  jr .index
.first_eight:
  ld b, a
  ld a, $FE                             ; bit 0 clear, rotated to bit n - 1
.rotate:
  dec b
  jr z, .clear
  rlca
  jr .rotate
.clear:
  ld hl, w_cell_mask
  and (hl)
  ld (hl), a
.index:
  ld a, (w_reveal_index)
  cp GRID_LAST_CELL - 1
  jr nz, .next
  ld a, REVEAL_ALL_DONE
  ld (w_reveal_index), a
  jr .tick
.next:
  inc a
  ld (w_reveal_index), a
.tick:
  ld hl, w_reveal_tick
  ld (hl), 0
  jr open_current_cell

; The cover figure on cell w_cell_current, opening it.
open_current_cell:
  ld a, (w_cell_current)
  add a, a
  ld hl, cell_positions
  call add_a_to_hl
  ld a, (hl+)
  ld (w_actor3), a
  ld a, (hl)
  ld (w_actor3 + 1), a
  ld b, COVER_FIGURE_OPEN
  ld c, COVER_FIGURE_PARAMETER
  jp set_grid_actor3_state

; The cover figure on cell w_cell_current, covering it, with a sound.
  org $45A9
cover_current_cell:
  ld a, (w_cell_current)
  add a, a
  ld hl, cell_positions
  call add_a_to_hl
  ld a, (hl+)
  ld (w_actor3), a
  ld a, (hl)
  ld (w_actor3 + 1), a
  request_counter_sound SOUND_CELL_STEP
  ld bc, COVER_FIGURE_COVER << 8 | COVER_FIGURE_PARAMETER
  jp set_grid_actor3_state

; The cover drawn again on cell w_cell_current (none when it is 0), and the
; cover figure hidden.
  org $45CD
close_current_cell:
  ld a, (w_cell_current)
  and a
  ret z
  ld hl, w_cell_mask
  cp GRID_LAST_CELL
  jr nz, .first_eight
  inc hl
  ld a, 1
  jr .set
.first_eight:
  ld b, a
  xor a
  scf                                   ; bit 0 set, shifted to bit n - 1
.shift:
  rla
  dec b
  jr nz, .shift
.set:
  or (hl)
  ld (hl), a
  ld b, 0
  ld c, 0
  jp set_grid_actor3_state

; One frame of the shuffle: every fourth, the next cell of w_shuffle_order
; gets one of the pictures 0-8 by the divider (1-7 twice as often as 0 and
; 8). The list replaces one still waiting.
  org $45F0
shuffle_cell_pictures:
  ld hl, w_state10_substep_timer
  inc (hl)
  ld a, (hl)
  cp SHUFFLE_PERIOD
  ret nz
  request_counter_sound SOUND_CELL_STEP
  xor a
  ld (w_state10_substep_timer), a
  ld a, (w_shuffle_index)
  ld hl, w_shuffle_order
  call add_a_to_hl
  ld a, (hl)
  ld (w_shuffle_cell), a
  ldh a, (rDIV)
  and $0F
  inc a
  cp CELL_PICTURES
  jr c, .picture
  sub CELL_PICTURES
.picture:
  add a, a
  add a, a
  ld hl, cell_pictures
  call add_a_to_hl
  ld de, w_vram_queue + 3               ; the four records' tiles
  ld b, 4
.tile:
  ld a, (hl+)
  ld (de), a
  inc de
  inc de
  inc de
  dec b
  jr nz, .tile
  ld a, $80
  ld (w_vram_queue + 13), a
  ld a, 1
  ld (w_vram_queue), a
  ld a, (w_shuffle_cell)
  dec a
  ld hl, cell_row_addresses
.row:
  cp 3
  jr c, .column
  sub 3
  inc hl
  inc hl
  jr .row
.column:
  add a, a
  add a, (hl)
  ld e, a
  inc hl
  ld a, (hl)
  adc a, 0
  ld d, a                               ; the cell's top-left tile
  ld hl, w_vram_queue + 1
  call store_queue_address
  inc hl
  inc hl
  inc de
  call store_queue_address
  inc hl
  inc hl
  ld a, e
  add a, CELL_LOWER_ROW - 1
  ld e, a
  jr nc, .lower_row
  inc d
.lower_row:
  call store_queue_address
  inc hl
  inc hl
  inc de
  call store_queue_address
  ld hl, w_shuffle_index
  ld a, (hl)
  inc a
  cp GRID_LAST_CELL
  jr c, .index
  xor a
.index:
  ld (hl), a
  ret

; The address DE into an update record at HL, high byte first; HL ends at
; the low byte.
  org $4680
store_queue_address:
  ld (hl), d
  inc hl
  ld (hl), e
  ret
