; Far calls that the level play state reaches: the object map unpacked again
; for the level's rebuild, and the block query of the automatic view pan.

LEVEL_HEADERS_BANK equ $0A
LEVEL_HEADERS_COLOUR equ $4195
LEVEL_HEADERS_MONOCHROME equ $41FD
LEVEL_HEADER_OBJECT_MAP equ 5   ; header bytes 5-6: the object map, low byte first
OBJECT_MAPS_BANK equ $0F

; The object map of w_level unpacked into cartridge RAM once more, whatever
; w_level_load_flags says; its pointer comes from the level's header, the map
; always lies in bank 0F. Both banks are mapped again afterwards.
  org $12AC
reload_level_object_map:
  map_rom_bank LEVEL_HEADERS_BANK
  ld a, (w_level)
  add a, a
  ld e, a
  ld d, 0
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ld hl, LEVEL_HEADERS_COLOUR
  jr .header
.monochrome:
  ld hl, LEVEL_HEADERS_MONOCHROME
.header:
  add hl, de
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  ld de, LEVEL_HEADER_OBJECT_MAP
  add hl, de
  ld a, OBJECT_MAPS_BANK
  ld (w_load_bank), a
  ld a, (hl+)
  ld (w_level_map_ptr + 1), a
  ld a, (hl)
  ld (w_level_map_ptr), a
  map_sram_bank_1
  call load_object_map
  restore_sram_bank
  restore_rom_bank
  ret

; The tile behaviour of the block at w_query_map_addr, with bank 20 mapped;
; A returns the caller's bank, and the cartridge-RAM bank stays as the
; behaviour left it.
far_call_block_query:
  far_call $20, $4778
