; SCAFFOLDING of the level start, which the level loading's own work
; replaces: the level map and object map of every level are the one stand-in
; map below, unpacked into cartridge-RAM banks 1 and 2, 160 columns wide (the
; wide layout of every level header). Tests that depend on it: the level
; set-up's runs in level_setup_test.cpp and the program's runs.

LEVEL_MAP_WIDTH equ $A0

  org $4079
start_stand_in_level:
  ld a, LEVEL_MAP_WIDTH
  ld (w_map_width), a
  xor a
  ld (w_level_type_flag), a
  ldh a, (h_sram_bank)
  push af
  ld a, 1
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld hl, stand_in_level_map
  call unpack_block_map
  ld a, 1
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld hl, stand_in_object_map
  call unpack_object_map
  pop af
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ret
