; The start of the level w_level: its variables, then its header record's
; fields handed to the loaders in the record's order (the block map, the
; object map, the three tile sets, the block table, the colour model's block
; attributes and the Super Quorvel palette command). A level restored from the
; save data (any of bits 2-5 of w_level_load_flags) keeps its variables, its
; entry, its maps and its progress bits; Down held may choose another entry.
; The end record restarts the game.
LEVEL_RESTORED equ $3C
LEVEL_TYPE_PLAIN equ $30
END_RECORD equ $FF
OBJECT_MAP_BANK equ $0F
BLOCK_TABLE_BANK equ $06
BLOCK_ATTR_BANK equ $3C

  org $4079
level_start:
  ld a, (w_level_load_flags)
  and LEVEL_RESTORED
  jr nz, .restored
  xor a
  ld (w_level_entry), a
  ld (w_level_spare_byte), a
  ld (w_transition_flags), a
  ld (w_pause_lock), a
  ld (w_bcd_counter3), a
  ld (w_bcd_counter3 + 1), a
  ld (w_saved_level_entry), a
  ld (w_level_gfx_set), a
  ld (w_switch_pending), a
  ld (w_switch_state), a
  ld (w_level_timer), a
  ld (w_level_timer + 1), a
  ld (w_level_timer + 2), a
  call reset_object_system
  call look_up_level_bits
  jr .both
.restored:
  ld a, (w_saved_level_entry)
  ld (w_level_entry), a
.both:
  xor a
  ld (w_progress_flags), a
  ld (w_alt_entry_flag), a
  ld (w_new_best_time), a
  call $287E                    ; clear_level_variables
  ld a, (w_joy_held)
  bit 7, a
  call nz, choose_alternative_entry
; The record of the level in the table of the model; the index is doubled in
; 8 bits.
  ld a, (w_level)
  add a, a
  ld e, a
  ld d, 0
  ld a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ld hl, level_headers_colour
  add hl, de
  jr .record
.monochrome:
  ld hl, level_headers_monochrome
  add hl, de
.record:
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  xor a
  ld (w_level_type_flag), a
  ld a, (hl+)
  cp END_RECORD
  jp z, soft_reset
  ld (w_level_type), a
  cp LEVEL_TYPE_PLAIN
  jr z, .map
  ld a, 1
  ld (w_level_type_flag), a
; HL keeps the read position across every loader.
.map:
  ld a, (hl+)
  ld (w_map_width), a
  ld a, (hl+)
  ld (w_load_bank), a
  ld a, (hl+)
  ld (w_level_map_ptr + 1), a
  ld a, (hl+)
  ld (w_level_map_ptr), a
  push hl
  call load_level_map
  pop hl
  ld a, OBJECT_MAP_BANK
  ld (w_load_bank), a
  ld a, (hl+)
  ld (w_level_map_ptr + 1), a
  ld a, (hl+)
  ld (w_level_map_ptr), a
  push hl
  ld a, (w_level_load_flags)
  and LEVEL_RESTORED
  jr nz, .tiles3
  call load_object_map
.tiles3:
  pop hl
  ld a, (hl+)
  ld (w_level_tiles3_ptr + 1), a
  ld a, (hl+)
  ld (w_level_tiles3_ptr), a
  push hl
  call load_level_tiles3         ; from the bank of the model
  pop hl
  ld a, (hl+)
  include "level_graphics_fields.inc"
  ret
