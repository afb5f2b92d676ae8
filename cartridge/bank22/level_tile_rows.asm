; The current level's eight rows of tile numbers, printed into a BG map with
; the LCD off: all eight into the entry screen's map at 9800, or the first and
; the last three into the pause screen's window map at 9C00. Both pick the
; level's record through one pointer table and leave HL past the last byte
; read, DE past the last byte written.

LEVEL_ROWS_SKIPPED equ 42      ; rows 2-5 of a record, which the window leaves out

; HL = the row record of w_level, from its pointer (low byte first). A level
; above 50 has no pointer: bytes past the table are read as one (the doubling
; wraps at 256), and the copies still write only their fixed cells.
load_level_row_record macro
  ld a, (w_level)
  add a, a
  ld e, a
  ld d, 0
  ld hl, level_tile_row_pointers
  add hl, de
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  endm

; The next COUNT bytes of the record to DESTINATION in the map.
copy_level_row macro destination, count
  ld de, destination
  ld b, count
  call copy_short
  endm

  org $41A1
print_level_tile_rows:
  load_level_row_record
  copy_level_row $9863, 14
  copy_level_row $98A5, 10
  copy_level_row $98C5, 10
  copy_level_row $98E5, 10
  copy_level_row $9924, 12
  copy_level_row $9965, 10
  copy_level_row $9985, 10
  copy_level_row $99A5, 10
  ret

  org $41F0
print_level_window_rows:
  load_level_row_record
  copy_level_row $9C63, 14
  ld de, LEVEL_ROWS_SKIPPED
  add hl, de
  copy_level_row $9C85, 10
  copy_level_row $9CA5, 10
  copy_level_row $9CC5, 10
  ret

; SYNTHETIC records, tile numbers of the screens' tile set: a title (a name of
; twelve letters between blanks), a picture of ten by three tiles (one of
; four), the level's number in two digits, three lines of text.
LEVEL_ROW_BLANK equ $7F
LEVEL_ROW_LETTERS equ $01
LEVEL_ROW_PICTURES equ $80
LEVEL_ROW_DIGITS equ $66

; Ten tiles numbered on from FIRST.
ten_level_row_tiles macro first
  db (first), (first) + 1, (first) + 2, (first) + 3, (first) + 4
  db (first) + 5, (first) + 6, (first) + 7, (first) + 8, (first) + 9
  endm

; The 85 bytes of LEVEL's record after its first, a blank that it shares with
; the end of the record before it where the two overlap.
level_row_record_after_first macro level
  ten_level_row_tiles LEVEL_ROW_LETTERS + (level)
  db LEVEL_ROW_LETTERS + (level) + 10, LEVEL_ROW_LETTERS + (level) + 11, LEVEL_ROW_BLANK
  ten_level_row_tiles LEVEL_ROW_PICTURES + (level) % 4 * 30
  ten_level_row_tiles LEVEL_ROW_PICTURES + (level) % 4 * 30 + 10
  ten_level_row_tiles LEVEL_ROW_PICTURES + (level) % 4 * 30 + 20
  db LEVEL_ROW_BLANK, LEVEL_ROW_BLANK, LEVEL_ROW_BLANK, LEVEL_ROW_BLANK
  db LEVEL_ROW_DIGITS + (level) / 10, LEVEL_ROW_DIGITS + (level) % 10
  db LEVEL_ROW_BLANK, LEVEL_ROW_BLANK, LEVEL_ROW_BLANK, LEVEL_ROW_BLANK, LEVEL_ROW_BLANK, LEVEL_ROW_BLANK
  ten_level_row_tiles LEVEL_ROW_LETTERS + (level)
  ten_level_row_tiles LEVEL_ROW_LETTERS + (level) + 10
  db LEVEL_ROW_LETTERS + (level) + 20, LEVEL_ROW_LETTERS + (level) + 21, LEVEL_ROW_LETTERS + (level) + 22
  db LEVEL_ROW_LETTERS + (level) + 23, LEVEL_ROW_LETTERS + (level) + 24, LEVEL_ROW_LETTERS + (level) + 25
  db LEVEL_ROW_LETTERS + (level) + 26, LEVEL_ROW_LETTERS + (level) + 27, LEVEL_ROW_LETTERS + (level) + 28
  db LEVEL_ROW_BLANK
  endm

; A record that begins with a blank of its own.
level_row_record macro level
  db LEVEL_ROW_BLANK
  level_row_record_after_first level
  endm

; The pointers of levels 0-50, then their records in level order; most
; records follow 86 bytes after the one before, some 85 (sharing a byte), 87
; or 88 (after a gap that nothing reads).
  org $5DCA
level_tile_row_pointers:
  dw level_tile_rows_0, level_tile_rows_1, level_tile_rows_2, level_tile_rows_3, level_tile_rows_4, level_tile_rows_5
  dw level_tile_rows_6, level_tile_rows_7, level_tile_rows_8, level_tile_rows_9, level_tile_rows_10, level_tile_rows_11
  dw level_tile_rows_12, level_tile_rows_13, level_tile_rows_14, level_tile_rows_15, level_tile_rows_16, level_tile_rows_17
  dw level_tile_rows_18, level_tile_rows_19, level_tile_rows_20, level_tile_rows_21, level_tile_rows_22, level_tile_rows_23
  dw level_tile_rows_24, level_tile_rows_25, level_tile_rows_26, level_tile_rows_27, level_tile_rows_28, level_tile_rows_29
  dw level_tile_rows_30, level_tile_rows_31, level_tile_rows_32, level_tile_rows_33, level_tile_rows_34, level_tile_rows_35
  dw level_tile_rows_36, level_tile_rows_37, level_tile_rows_38, level_tile_rows_39, level_tile_rows_40, level_tile_rows_41
  dw level_tile_rows_42, level_tile_rows_43, level_tile_rows_44, level_tile_rows_45, level_tile_rows_46, level_tile_rows_47
  dw level_tile_rows_48, level_tile_rows_49, level_tile_rows_50
level_tile_rows_0:
  level_row_record 0
level_tile_rows_1:
  level_row_record 1
level_tile_rows_2:
  level_row_record 2
level_tile_rows_3:
  level_row_record 3
level_tile_rows_4:
  level_row_record 4
  ds 1
level_tile_rows_5:
  level_row_record 5
level_tile_rows_6:
  level_row_record 6
level_tile_rows_7:
  level_row_record 7
  ds 2
level_tile_rows_8:
  level_row_record 8
level_tile_rows_9:
  level_row_record 9
level_tile_rows_10 equ @ - 1
  level_row_record_after_first 10
level_tile_rows_11:
  level_row_record 11
level_tile_rows_12:
  level_row_record 12
level_tile_rows_13:
  level_row_record 13
level_tile_rows_14:
  level_row_record 14
  ds 1
level_tile_rows_15:
  level_row_record 15
level_tile_rows_16:
  level_row_record 16
level_tile_rows_17:
  level_row_record 17
  ds 2
level_tile_rows_18:
  level_row_record 18
level_tile_rows_19:
  level_row_record 19
  ds 1
level_tile_rows_20:
  level_row_record 20
level_tile_rows_21:
  level_row_record 21
level_tile_rows_22:
  level_row_record 22
level_tile_rows_23:
  level_row_record 23
level_tile_rows_24:
  level_row_record 24
level_tile_rows_25 equ @ - 1
  level_row_record_after_first 25
level_tile_rows_26:
  level_row_record 26
level_tile_rows_27:
  level_row_record 27
  ds 2
level_tile_rows_28:
  level_row_record 28
level_tile_rows_29:
  level_row_record 29
  ds 1
level_tile_rows_30:
  level_row_record 30
level_tile_rows_31:
  level_row_record 31
level_tile_rows_32:
  level_row_record 32
level_tile_rows_33:
  level_row_record 33
level_tile_rows_34:
  level_row_record 34
level_tile_rows_35:
  level_row_record 35
level_tile_rows_36:
  level_row_record 36
level_tile_rows_37:
  level_row_record 37
  ds 2
level_tile_rows_38:
  level_row_record 38
level_tile_rows_39:
  level_row_record 39
level_tile_rows_40 equ @ - 1
  level_row_record_after_first 40
level_tile_rows_41:
  level_row_record 41
level_tile_rows_42:
  level_row_record 42
level_tile_rows_43:
  level_row_record 43
level_tile_rows_44:
  level_row_record 44
  ds 1
level_tile_rows_45:
  level_row_record 45
level_tile_rows_46:
  level_row_record 46
level_tile_rows_47:
  level_row_record 47
  ds 2
level_tile_rows_48:
  level_row_record 48
level_tile_rows_49:
  level_row_record 49
level_tile_rows_50:
  level_row_record 50
