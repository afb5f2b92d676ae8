; The set-up of the level's current entry: its record in bank 0A gives the
; start section, the camera's area in 256-pixel sections, the level kind, the
; object set, the colour palettes, the animated tiles and, when asked for, the
; tile set. The list slots without an entry lead to the soft reset.

CAMERA_LINE_Y equ $70
CAMERA_LINE_LEFT equ $58
CAMERA_LINES_END equ $B0      ; the right camera line: this minus the left one
MAP_FIRST_PAGE equ $A0        ; 16 map rows per section
OBJECT_MAP_FIRST_COLUMN equ $B0 ; 8 object-map columns per section

  org $1528
set_up_level_entry:
  map_rom_bank bank(level_entry_records)
; Both indexes are doubled in 8 bits.
  ld a, (w_level)
  add a, a
  ld e, a
  ld d, 0
  ld hl, level_entry_lists
  add hl, de
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  ld a, (w_level_entry)
  add a, a
  ld e, a
  ld d, 0
  add hl, de
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  ld a, (hl)
  inc hl
  cp $FF
  jp nz, .start_section
  jp soft_reset
.start_section:
  ld (w_area_start), a
  ld a, (hl+)
  ld b, a
  swap a
  and $0F
  ld (w_area_top), a
  ld a, b
  and $0F
  ld (w_area_bottom), a
  ld a, (hl+)
  ld b, a
  swap a
  and $0F
  ld (w_area_left), a
  ld a, b
  and $0F
  ld (w_area_right), a
  ld a, (hl+)
  ld (w_level_kind), a
  ld a, CAMERA_LINE_Y
  ld (w_camera_line_y), a
  ld a, CAMERA_LINE_LEFT
  ld (w_camera_lines_x), a
  ld b, a
  ld a, CAMERA_LINES_END
  sub b
  ld (w_camera_lines_x + 1), a
  ld a, (hl+)
  ld (w_object_set), a
  push hl
  call load_object_set
  pop hl
; The palette byte is there on both models; only the colour model reads it.
  ldh a, (h_kqv_flag)
  and a
  jr z, .skip_palette
  ld a, (hl)
  ld (w_area_palette), a
  push hl
  call load_level_palettes
  pop hl
.skip_palette:
  inc hl
; The animated tiles' page follows only a non-zero delay.
  ld a, (hl+)
  ld (w_anim_tiles_delay), a
  and a
  jr z, .tileset
  ld a, (hl+)
  ld (w_anim_tiles_page), a
  xor a
  ld (w_anim_tiles_frame), a
  ld (w_anim_tiles_counter), a
.tileset:
  ld a, (w_area_tileset_request)
  and a
  jr z, .kept_tileset
  ld a, (hl)
  ld (w_area_tileset), a
  jr .load_tileset
.kept_tileset:
  ld a, (w_area_tileset)
  and a
  jr z, .limits
.load_tileset:
  ld a, (w_area_tileset)
  call $4377                  ; bank 0A: the tile sets and the block table
  xor a
  ld (w_area_tileset_request), a
; The camera's limits as map pages and object-map columns for the streaming;
; 0 (past the last page or column) stands for 0xFF.
.limits:
  ld a, (w_area_bottom)
  swap a
  add MAP_FIRST_PAGE
  jr nz, .page_bottom
  ld a, $FF
.page_bottom:
  ld (w_area_page_bottom), a
  ld a, (w_area_top)
  swap a
  add MAP_FIRST_PAGE
  ld (w_area_page_top), a
  ld a, (w_area_right)
  add a, a
  add a, a
  add a, a
  add OBJECT_MAP_FIRST_COLUMN
  jr nz, .column_right
  ld a, $FF
.column_right:
  ld (w_area_objcol_right), a
  ld a, (w_area_left)
  add a, a
  add a, a
  add a, a
  add OBJECT_MAP_FIRST_COLUMN
  ld (w_area_objcol_left), a
  ld a, (w_anim_tiles_delay)
  and a
  call nz, load_anim_tiles
  restore_rom_bank
  ret
