; Glides of the closing sections' exits: a position moves by a delta read
; from a table by w_timeline_timer, the start-up deltas 1-8 in the step's
; first frames and the steady delta 0 from then on. The upper and lower areas
; glide apart, and the map cells their text scrolls out of are blanked.

GLIDE_START_UP_FRAMES equ 9
GLIDE_HIDDEN_X equ $F0           ; an actor here is off the screen's left
GLIDE_HIDDEN_FRAME equ $0F
GLIDE_COLUMN_SHIFT equ 8         ; the map column at the screen's left edge, less

; The byte at HL moved by this frame's delta of `table`; A the new value.
glide_byte_at_hl macro table
  push hl
  ld hl, table
  call glide_delta
  pop hl
  ld b, a
  ld a, (hl)
  add b
  ld (hl), a
  endm

  org $6F1A
; The byte at HL glides left; at X $F0 the record's next byte (its frame)
; turns to the empty frame.
glide_actor_left:
  glide_byte_at_hl glide_deltas_left
glide_actor_hide_at_f0:
  cp GLIDE_HIDDEN_X
  ret nz
  inc hl
  ld a, GLIDE_HIDDEN_FRAME
  ld (hl), a
  ret

glide_actor_right:
  glide_byte_at_hl glide_deltas_right
  jr glide_actor_hide_at_f0

; A := this frame's delta of the table at HL; B := 0, C := its index.
glide_delta:
  ld a, (w_timeline_timer)
  cp GLIDE_START_UP_FRAMES
  jr c, .entry
  xor a
.entry:
  ld c, a
  ld b, 0
  add hl, bc
  ld a, (hl)
  ret

; Entry 0 the steady speed of 2 pixels a frame, entries 1-8 the start-up,
; which moves on the step's first frame (so that an exit from 0 does not end
; there) and comes to 8 at its last, so that from then on every multiple of 8
; is met: each of the 32 map columns is blanked once on the way round.
glide_deltas_right:
  db 2, 1, 0, 1, 0, 1, 1, 2, 2
glide_deltas_left:
  db -2, -1, 0, -1, 0, -1, -1, -2, -2

; One map cell of the five: page `page`, the low byte `row_base` + the
; column in `column`, the blank tile.
blank_map_cell macro page, row_base, column
  ld a, page
  ld (hl+), a
  ld a, column
  add row_base
  ld (hl+), a
  ld a, TILE_WRITER_BLANK
  ld (hl+), a
  endm

; `variable` moved by this frame's delta of `table`; A the new value.
glide_area_scroll macro table, variable
  ld hl, table
  call glide_delta
  ld b, a
  ld a, (variable)
  add b
  ld (variable), a
  endm

; The map column (A / 8 - 8) mod 32 of scroll X A, in `register`.
glide_column_of_a macro register
  srl a
  srl a
  srl a
  sub GLIDE_COLUMN_SHIFT
  and $1F
  ld register, a
  endm

; The lower area glides left and the upper right; whenever the upper area's X
; is a multiple of 8, the cells of rows 3 and 4 in the column it has left and
; of rows 6-8 in the lower area's column are blanked.
glide_areas_and_blank_columns:
  glide_area_scroll glide_deltas_left, w_raster_lower_scx
  ld d, a
  glide_area_scroll glide_deltas_right, w_raster_upper_scx
  ld b, a
  and 7
  ret nz
  ld a, b
  glide_column_of_a b
  ld a, d
  glide_column_of_a d
  ld hl, w_vram_queue
  ld a, 1
  ld (hl+), a
  blank_map_cell $9C, $60, b
  blank_map_cell $9C, $80, b
  blank_map_cell $9C, $E0, d
  blank_map_cell $9C, $C0, d
  blank_map_cell $9D, $00, d
  ld (hl), TILE_WRITER_QUEUE_END
  ret
