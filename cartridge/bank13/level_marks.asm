; The level marks of the number grid's screen: one two-tile mark for each
; level whose bit is set in w_level_bits2, five rows of ten below the board.

LEVEL_MARK_LEVELS equ 50
LEVEL_MARK_LOWER  equ $20               ; the lower half one map row down
LEVEL_MARK_TILE   equ $40               ; the mark's upper tile, its lower tile $50

; The current level's mark through the VBlank update list: ready byte, the
; upper and the lower tile, end byte. For levels 0-49, the table's records.
  org $457F
queue_current_level_mark:
  ld a, (w_level)
  add a, a
  add a, a
  ld hl, level_mark_table
  call add_a_to_hl
  ld a, (hl+)
  ld c, a                               ; upper tile
  ld a, (hl+)
  ld b, a                               ; lower tile
  ld a, (hl+)
  ld e, (hl)
  ld d, a                               ; DE = the upper half's map address
  ld hl, w_vram_queue
  ld (hl), 1
  inc hl
  ld (hl), d
  inc hl
  ld (hl), e
  inc hl
  ld (hl), c
  inc hl
  ld (hl), d
  inc hl
  ld a, e
  add a, LEVEL_MARK_LOWER
  ld (hl+), a
  ld (hl), b
  inc hl
  ld (hl), $80
  ret

; Every level's mark whose bit is set, straight into the map (LCD off).
  org $46B0
draw_level_marks:
  ld hl, w_level_bits2
  ld b, 0                               ; level
  ld c, 1                               ; its bit
.level:
  ld a, (hl)
  and c
  call nz, draw_level_mark
  inc b
  ld a, b
  cp LEVEL_MARK_LEVELS
  jr z, .done
  rlc c
  jr nc, .level
  inc hl
  jr .level
.done:
  ret

; The mark of level B into the map; keeps BC and HL.
draw_level_mark:
  push hl
  push bc
  ld a, b
  add a, a
  add a, a
  ld hl, level_mark_table
  ld e, a
  ld d, 0
  add hl, de
  ld a, (hl+)
  ld c, a
  ld a, (hl+)
  ld b, a
  ld a, (hl+)
  ld l, (hl)
  ld h, a
  ld (hl), c
  ld a, l
  add a, LEVEL_MARK_LOWER
  ld l, a
  ld (hl), b
  pop bc
  pop hl
  ret

; Level n's record: upper tile, lower tile (upper + 10), the upper half's map
; address (high, low): row 20 + 2 x (n div 10), column 5 + (n mod 10).
level_mark_record macro level, tile
  db tile, tile + $10
  db high($9A85 + $40 * (level / 10) + level % 10), low($9A85 + $40 * (level / 10) + level % 10)
  endm

level_mark_table:
  level_mark_record 0, LEVEL_MARK_TILE
  level_mark_record 1, LEVEL_MARK_TILE
  level_mark_record 2, LEVEL_MARK_TILE
  level_mark_record 3, LEVEL_MARK_TILE
  level_mark_record 4, LEVEL_MARK_TILE
  level_mark_record 5, LEVEL_MARK_TILE
  level_mark_record 6, LEVEL_MARK_TILE
  level_mark_record 7, LEVEL_MARK_TILE
  level_mark_record 8, LEVEL_MARK_TILE
  level_mark_record 9, LEVEL_MARK_TILE
  level_mark_record 10, LEVEL_MARK_TILE
  level_mark_record 11, LEVEL_MARK_TILE
  level_mark_record 12, LEVEL_MARK_TILE
  level_mark_record 13, LEVEL_MARK_TILE
  level_mark_record 14, LEVEL_MARK_TILE
  level_mark_record 15, LEVEL_MARK_TILE
  level_mark_record 16, LEVEL_MARK_TILE
  level_mark_record 17, LEVEL_MARK_TILE
  level_mark_record 18, LEVEL_MARK_TILE
  level_mark_record 19, LEVEL_MARK_TILE
  level_mark_record 20, LEVEL_MARK_TILE
  level_mark_record 21, LEVEL_MARK_TILE
  level_mark_record 22, LEVEL_MARK_TILE
  level_mark_record 23, LEVEL_MARK_TILE
  level_mark_record 24, LEVEL_MARK_TILE
  level_mark_record 25, LEVEL_MARK_TILE
  level_mark_record 26, LEVEL_MARK_TILE
  level_mark_record 27, LEVEL_MARK_TILE
  level_mark_record 28, LEVEL_MARK_TILE
  level_mark_record 29, LEVEL_MARK_TILE
  level_mark_record 30, LEVEL_MARK_TILE
  level_mark_record 31, LEVEL_MARK_TILE
  level_mark_record 32, LEVEL_MARK_TILE
  level_mark_record 33, LEVEL_MARK_TILE
  level_mark_record 34, LEVEL_MARK_TILE
  level_mark_record 35, LEVEL_MARK_TILE
  level_mark_record 36, LEVEL_MARK_TILE
  level_mark_record 37, LEVEL_MARK_TILE
  level_mark_record 38, LEVEL_MARK_TILE
  level_mark_record 39, LEVEL_MARK_TILE
  level_mark_record 40, LEVEL_MARK_TILE
  level_mark_record 41, LEVEL_MARK_TILE
  level_mark_record 42, LEVEL_MARK_TILE
  level_mark_record 43, LEVEL_MARK_TILE
  level_mark_record 44, LEVEL_MARK_TILE
  level_mark_record 45, LEVEL_MARK_TILE
  level_mark_record 46, LEVEL_MARK_TILE
  level_mark_record 47, LEVEL_MARK_TILE
  level_mark_record 48, LEVEL_MARK_TILE
  level_mark_record 49, LEVEL_MARK_TILE
