; The level marks of the number grid's screen: one two-tile mark for each
; level whose bit is set in w_level_bits2, five rows of ten below the board,
; each level's medal with its number (graphics/counter_screens.tiles).

LEVEL_MARK_LEVELS equ 50
LEVEL_MARK_LOWER  equ $20               ; the lower half one map row down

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
; address (high, low): row 20 + 2 x (n div 10), column 5 + (n mod 10). The
; upper tiles are those of the level-marks window's table (55:414D): 2E and
; 2F for levels 0 and 1, then 40-4F, 60-6F and 80-8F.
level_mark_record macro level
  db (level) + $2E * ((level) < 2) + $3E * ((level) >= 2 && (level) < 18) + $4E * ((level) >= 18 && (level) < 34) + $5E * ((level) >= 34)
  db (level) + $3E * ((level) < 2) + $4E * ((level) >= 2 && (level) < 18) + $5E * ((level) >= 18 && (level) < 34) + $6E * ((level) >= 34)
  db high($9A85 + $40 * (level / 10) + level % 10), low($9A85 + $40 * (level / 10) + level % 10)
  endm

level_mark_table:
  level_mark_record 0
  level_mark_record 1
  level_mark_record 2
  level_mark_record 3
  level_mark_record 4
  level_mark_record 5
  level_mark_record 6
  level_mark_record 7
  level_mark_record 8
  level_mark_record 9
  level_mark_record 10
  level_mark_record 11
  level_mark_record 12
  level_mark_record 13
  level_mark_record 14
  level_mark_record 15
  level_mark_record 16
  level_mark_record 17
  level_mark_record 18
  level_mark_record 19
  level_mark_record 20
  level_mark_record 21
  level_mark_record 22
  level_mark_record 23
  level_mark_record 24
  level_mark_record 25
  level_mark_record 26
  level_mark_record 27
  level_mark_record 28
  level_mark_record 29
  level_mark_record 30
  level_mark_record 31
  level_mark_record 32
  level_mark_record 33
  level_mark_record 34
  level_mark_record 35
  level_mark_record 36
  level_mark_record 37
  level_mark_record 38
  level_mark_record 39
  level_mark_record 40
  level_mark_record 41
  level_mark_record 42
  level_mark_record 43
  level_mark_record 44
  level_mark_record 45
  level_mark_record 46
  level_mark_record 47
  level_mark_record 48
  level_mark_record 49
