; Timeline steps that wait a number of frames or write a line of map tiles,
; and the one-entry VRAM queue writer. The dispatcher has counted a step's
; first frame as w_timeline_timer 1 before the step runs. A wait that ends
; marks the step's action as running (w_timeline_phase 1); a writer puts one
; tile every 8 frames and ends the step with its last one.

TILE_WRITER_END equ $80
TILE_WRITER_BLANK equ $1F
TILE_WRITER_QUEUE_END equ $80
SFX_TILE_WRITTEN equ $CB
SFX_LINE_BLANKED equ $DD
TILE_WRITER_PAGE_ROWS_0_7 equ $9C
TILE_WRITER_PAGE_ROWS_8_15 equ $9D
TILE_WRITER_PAGE_ROWS_16_23 equ $9E

  org $6E69
timeline_wait_1e_frames:
  ld b, $1E
  jr timeline_wait_b_frames
timeline_wait_3c_frames:
  ld b, $3C
  jr timeline_wait_b_frames
timeline_wait_5a_frames:
  ld b, $5A
  jr timeline_wait_b_frames
timeline_wait_78_frames:
  ld b, $78
timeline_wait_b_frames:
  ld hl, w_timeline_timer
  ld a, (hl)
  cp b
  ret c
  xor a
  ld (w_timeline_index), a
  ld a, 1
  ld (w_timeline_phase), a
  jp next_timeline_step

; The cell of this frame's tile: B its map address's low byte, HL at the
; tile, w_timeline_index counted on. Returns from the writer on frames that
; write nothing.
tile_writer_next_cell macro
  ld a, (w_timeline_timer)
  and 7
  ret nz
  ld a, (w_timeline_index)
  add (hl)
  ld b, a
  ld a, (w_timeline_index)
  inc a
  ld (w_timeline_index), a
  call add_a_to_hl
  endm

; The step's end after its last tile.
tile_writer_done macro
  xor a
  ld (w_timeline_phase), a
  ld (w_timeline_index), a
  jp next_timeline_step
  endm

; Silent writers of the table at HL into map page D.
write_tiles_rows_8_15:
  ld d, TILE_WRITER_PAGE_ROWS_8_15
  jr write_tiles_silently
write_tiles_rows_16_23:
  ld d, TILE_WRITER_PAGE_ROWS_16_23
  jr write_tiles_silently
write_tiles_rows_0_7:
  ld d, TILE_WRITER_PAGE_ROWS_0_7
write_tiles_silently:
  tile_writer_next_cell
  ld a, (hl+)
  ld c, (hl)
  call queue_one_vram_write
  ld a, c
  cp TILE_WRITER_END
  ret nz
  tile_writer_done

; Writers with a sound for every tile but the blank one, and another at the
; end of a line that ends blank.
write_tiles_rows_8_15_with_sound:
  ld d, TILE_WRITER_PAGE_ROWS_8_15
  jr write_tiles_with_sound
write_tiles_rows_16_23_with_sound:
  ld d, TILE_WRITER_PAGE_ROWS_16_23
  jr write_tiles_with_sound
write_tiles_rows_0_7_with_sound:
  ld d, TILE_WRITER_PAGE_ROWS_0_7
write_tiles_with_sound:
  tile_writer_next_cell
  ld a, (hl+)
  ld c, a
  ld e, (hl)
  call queue_one_vram_write
  ld a, c
  cp TILE_WRITER_BLANK
  call nz, timeline_tile_sound
  ld a, e
  cp TILE_WRITER_END
  ret nz
  ld a, c
  cp TILE_WRITER_BLANK
  call z, timeline_blank_sound
  tile_writer_done

; Sound effect `id` requested (high byte 0, then the effect).
timeline_sound macro id
  ld hl, h_sfx_request
  ld (hl), 0
  inc hl
  ld (hl), id
  ret
  endm

timeline_tile_sound:
  timeline_sound SFX_TILE_WRITTEN
timeline_blank_sound:
  timeline_sound SFX_LINE_BLANKED

; A one-write VRAM queue: A to address D:B, in place of whatever was queued.
queue_one_vram_write:
  ld hl, w_vram_queue
  ld (hl), 1
  inc hl
  ld (hl), d
  inc hl
  ld (hl), b
  inc hl
  ld (hl+), a
  ld (hl), TILE_WRITER_QUEUE_END
  ret
