; The level's data into VRAM, cartridge RAM and WRAM: each loader maps the ROM
; bank of its data, takes the source from a pointer in game RAM and calls a
; decoder, an unpacker or a copy of the home bank. The level start of bank 0A
; stores the pointers and w_load_bank before each call.

; Saves the mapped cartridge-RAM bank with the flags and maps bank 1.
map_sram_bank_1 macro
  ldh a, (h_sram_bank)
  push af
  ld a, 1
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  endm

; Maps the cartridge-RAM bank that map_sram_bank_1 saved again, whatever bank
; the unpacker ended in.
restore_sram_bank macro
  pop af
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  endm

; The tile set of 8A00-8BFF, from bank 0C on the colour model and bank 4C on the
; monochrome model.
  org $10FE
load_level_tiles3:
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  map_rom_bank $4C
  load_pointer w_level_tiles3_ptr
  call decode_tiles_8a00_8bff
  restore_rom_bank
  ret
.colour:
  map_rom_bank $0C
  load_pointer w_level_tiles3_ptr
  call decode_tiles_8a00_8bff
  restore_rom_bank
  ret

; The two tile sets of 9000-94FF and 9500-97FF.
  org $113B
load_level_tiles1:
  map_rom_bank (w_load_bank)
  load_pointer w_level_tiles1_ptr
  call decode_tiles_9000_94ff
  restore_rom_bank
  ret

  org $1158
load_level_tiles2:
  map_rom_bank (w_load_bank)
  load_pointer w_level_tiles2_ptr
  call decode_tiles_9500_97ff
  restore_rom_bank
  ret

; The block map into s_level_map, unless a restored level keeps its edited map
; (any of bits 2-5 of w_level_load_flags).
  org $1175
load_level_map:
  ld a, (w_level_load_flags)
  and $3C
  ret nz
  map_sram_bank_1
  map_rom_bank (w_load_bank)
  load_pointer w_level_map_ptr
  call unpack_block_map
  restore_rom_bank
  restore_sram_bank
  ret

; The object map into s_object_map.
  org $11A8
load_object_map:
  map_sram_bank_1
  map_rom_bank (w_load_bank)
  load_pointer w_level_map_ptr
  call unpack_object_map
  restore_rom_bank
  restore_sram_bank
  ret

; The block table into w_block_table.
  org $11D5
load_block_table:
  map_rom_bank (w_load_bank)
  load_pointer w_level_blocks_ptr
  call copy_block_table
  restore_rom_bank
  ret

BLOCK_TABLE_BYTES equ $0200
; 512 bytes from HL to w_block_table.
  org $11F2
copy_block_table:
  ld de, w_block_table
  ld bc, BLOCK_TABLE_BYTES
  call copy_bytes
  ret

; Colour model: the blocks' attribute table into w_block_attr_table of WRAM
; bank 4; SVBK is left 0, whichever bank was selected before.
  org $11FC
load_block_attributes:
  ldh a, (h_kqv_flag)
  and a
  ret z
  map_rom_bank (w_load_bank)
  ld a, bank(w_block_attr_table)
  ldh (rSVBK), a
  load_pointer w_level_attr_ptr
  call copy_block_attributes
  xor a
  ldh (rSVBK), a
  restore_rom_bank
  ret

; 512 bytes from HL to w_block_attr_table.
  org $1224
copy_block_attributes:
  ld de, w_block_attr_table
  ld bc, BLOCK_TABLE_BYTES
  call copy_bytes
  ret
