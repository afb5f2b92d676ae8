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

; SYNTHETIC records, tile numbers of the screens' tile set
; (graphics/menu_screens.tiles): the level's name as its title, one of three
; pictures, its number counted from 1, and three lines about it, in the
; font's tiles of their characters. A record's first and last cells are
; blank, so that two records that overlap share a blank.

; Ten tiles numbered on from FIRST.
ten_level_row_tiles macro first
  db (first), (first) + 1, (first) + 2, (first) + 3, (first) + 4
  db (first) + 5, (first) + 6, (first) + 7, (first) + 8, (first) + 9
  endm

; The picture of LEVEL, ten by three tiles: the moor, the forest or the lake
; in turn.
level_row_picture macro level
  level_row_picture_from MENU_PICTURE_MOOR * ((level) % 3 == 0) + MENU_PICTURE_FOREST * ((level) % 3 == 1) + MENU_PICTURE_LAKE * ((level) % 3 == 2)
  endm
level_row_picture_from macro first
  ten_level_row_tiles first
  ten_level_row_tiles (first) + 10
  ten_level_row_tiles (first) + 20
  endm

; The 85 bytes of LEVEL's record after its first, the blank that it shares
; with the end of the record before it where the two overlap: NAME (12
; characters) and the lines LINE1, LINE2 (10 each) and LINE3 (9, then the
; record's closing blank).
level_row_record_after_first macro level, name, line1, line2, line3
  db name, " "
  level_row_picture level
  db "  LEVEL ", '0' + ((level) + 1) / 10, '0' + ((level) + 1) % 10, "  "
  db line1, line2, line3, " "
  endm

; A record that begins with a blank of its own.
level_row_record macro level, name, line1, line2, line3
  db " "
  level_row_record_after_first level, name, line1, line2, line3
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
  level_row_record 0, "THE OLD MOOR", "WALK EAST ", "  TO THE  ", "  LEVER  "
level_tile_rows_1:
  level_row_record 1, "STONE BRIDGE", "CROSS THE ", "OLD STONE ", " BRIDGE  "
level_tile_rows_2:
  level_row_record 2, " MISTY FEN  ", "TREAD WITH", " CARE ON  ", "THE REEDS"
level_tile_rows_3:
  level_row_record 3, " WINDY HILL ", " CLIMB UP ", "WHERE THE ", " WIND IS "
level_tile_rows_4:
  level_row_record 4, " DARK WOOD  ", "FIND A WAY", "UNDER THE ", "OLD TREES"
  ds 1
level_tile_rows_5:
  level_row_record 5, " RIVER BEND ", " SWIM OR  ", " JUMP THE ", "DEEP POOL"
level_tile_rows_6:
  level_row_record 6, " HIGH CRAGS ", "LEAP FROM ", " ROCK TO  ", "  ROCK   "
level_tile_rows_7:
  level_row_record 7, " DEEP CAVES ", "LIGHT THE ", " WAY DOWN ", "  BELOW  "
  ds 2
level_tile_rows_8:
  level_row_record 8, "SILVER LAKE ", "SAIL OVER ", "THE STILL ", "  WATER  "
level_tile_rows_9:
  level_row_record 9, "CASTLE GATE ", " KNOCK ON ", " THE DOOR ", " AT LAST "
level_tile_rows_10 equ @ - 1
  level_row_record_after_first 10, "THE OLD MOOR", "WALK EAST ", "  TO THE  ", "  LEVER  "
level_tile_rows_11:
  level_row_record 11, "STONE BRIDGE", "CROSS THE ", "OLD STONE ", " BRIDGE  "
level_tile_rows_12:
  level_row_record 12, " MISTY FEN  ", "TREAD WITH", " CARE ON  ", "THE REEDS"
level_tile_rows_13:
  level_row_record 13, " WINDY HILL ", " CLIMB UP ", "WHERE THE ", " WIND IS "
level_tile_rows_14:
  level_row_record 14, " DARK WOOD  ", "FIND A WAY", "UNDER THE ", "OLD TREES"
  ds 1
level_tile_rows_15:
  level_row_record 15, " RIVER BEND ", " SWIM OR  ", " JUMP THE ", "DEEP POOL"
level_tile_rows_16:
  level_row_record 16, " HIGH CRAGS ", "LEAP FROM ", " ROCK TO  ", "  ROCK   "
level_tile_rows_17:
  level_row_record 17, " DEEP CAVES ", "LIGHT THE ", " WAY DOWN ", "  BELOW  "
  ds 2
level_tile_rows_18:
  level_row_record 18, "SILVER LAKE ", "SAIL OVER ", "THE STILL ", "  WATER  "
level_tile_rows_19:
  level_row_record 19, "CASTLE GATE ", " KNOCK ON ", " THE DOOR ", " AT LAST "
  ds 1
level_tile_rows_20:
  level_row_record 20, "THE OLD MOOR", "WALK EAST ", "  TO THE  ", "  LEVER  "
level_tile_rows_21:
  level_row_record 21, "STONE BRIDGE", "CROSS THE ", "OLD STONE ", " BRIDGE  "
level_tile_rows_22:
  level_row_record 22, " MISTY FEN  ", "TREAD WITH", " CARE ON  ", "THE REEDS"
level_tile_rows_23:
  level_row_record 23, " WINDY HILL ", " CLIMB UP ", "WHERE THE ", " WIND IS "
level_tile_rows_24:
  level_row_record 24, " DARK WOOD  ", "FIND A WAY", "UNDER THE ", "OLD TREES"
level_tile_rows_25 equ @ - 1
  level_row_record_after_first 25, " RIVER BEND ", " SWIM OR  ", " JUMP THE ", "DEEP POOL"
level_tile_rows_26:
  level_row_record 26, " HIGH CRAGS ", "LEAP FROM ", " ROCK TO  ", "  ROCK   "
level_tile_rows_27:
  level_row_record 27, " DEEP CAVES ", "LIGHT THE ", " WAY DOWN ", "  BELOW  "
  ds 2
level_tile_rows_28:
  level_row_record 28, "SILVER LAKE ", "SAIL OVER ", "THE STILL ", "  WATER  "
level_tile_rows_29:
  level_row_record 29, "CASTLE GATE ", " KNOCK ON ", " THE DOOR ", " AT LAST "
  ds 1
level_tile_rows_30:
  level_row_record 30, "THE OLD MOOR", "WALK EAST ", "  TO THE  ", "  LEVER  "
level_tile_rows_31:
  level_row_record 31, "STONE BRIDGE", "CROSS THE ", "OLD STONE ", " BRIDGE  "
level_tile_rows_32:
  level_row_record 32, " MISTY FEN  ", "TREAD WITH", " CARE ON  ", "THE REEDS"
level_tile_rows_33:
  level_row_record 33, " WINDY HILL ", " CLIMB UP ", "WHERE THE ", " WIND IS "
level_tile_rows_34:
  level_row_record 34, " DARK WOOD  ", "FIND A WAY", "UNDER THE ", "OLD TREES"
level_tile_rows_35:
  level_row_record 35, " RIVER BEND ", " SWIM OR  ", " JUMP THE ", "DEEP POOL"
level_tile_rows_36:
  level_row_record 36, " HIGH CRAGS ", "LEAP FROM ", " ROCK TO  ", "  ROCK   "
level_tile_rows_37:
  level_row_record 37, " DEEP CAVES ", "LIGHT THE ", " WAY DOWN ", "  BELOW  "
  ds 2
level_tile_rows_38:
  level_row_record 38, "SILVER LAKE ", "SAIL OVER ", "THE STILL ", "  WATER  "
level_tile_rows_39:
  level_row_record 39, "CASTLE GATE ", " KNOCK ON ", " THE DOOR ", " AT LAST "
level_tile_rows_40 equ @ - 1
  level_row_record_after_first 40, "THE OLD MOOR", "WALK EAST ", "  TO THE  ", "  LEVER  "
level_tile_rows_41:
  level_row_record 41, "STONE BRIDGE", "CROSS THE ", "OLD STONE ", " BRIDGE  "
level_tile_rows_42:
  level_row_record 42, " MISTY FEN  ", "TREAD WITH", " CARE ON  ", "THE REEDS"
level_tile_rows_43:
  level_row_record 43, " WINDY HILL ", " CLIMB UP ", "WHERE THE ", " WIND IS "
level_tile_rows_44:
  level_row_record 44, " DARK WOOD  ", "FIND A WAY", "UNDER THE ", "OLD TREES"
  ds 1
level_tile_rows_45:
  level_row_record 45, " RIVER BEND ", " SWIM OR  ", " JUMP THE ", "DEEP POOL"
level_tile_rows_46:
  level_row_record 46, " HIGH CRAGS ", "LEAP FROM ", " ROCK TO  ", "  ROCK   "
level_tile_rows_47:
  level_row_record 47, " DEEP CAVES ", "LIGHT THE ", " WAY DOWN ", "  BELOW  "
  ds 2
level_tile_rows_48:
  level_row_record 48, "SILVER LAKE ", "SAIL OVER ", "THE STILL ", "  WATER  "
level_tile_rows_49:
  level_row_record 49, "CASTLE GATE ", " KNOCK ON ", " THE DOOR ", " AT LAST "
level_tile_rows_50:
  level_row_record 50, "THE OLD MOOR", "WALK EAST ", "  TO THE  ", "  LEVER  "